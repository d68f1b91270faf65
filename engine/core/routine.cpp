/*
 * Drives coroutines as stacks of frames. Start registers a run and steps it at once; later the
 * three Resume functions step the runs whose wait is due. A step resumes the innermost frame until
 * a co_await records a Wait, the stack empties or the run is stopped. The list of runs holds the
 * shared owner, while handles hold weak pointers, so a handle kept after the end simply reports
 * not running.
 */
#include "engine/core/routine.h"

#include <optional>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/routine_runner.h"
#include "engine/core/time.h"

namespace engine {

// One started routine with the routines nested in it.
struct RoutineRun {
    explicit RoutineRun(Routine routine) : outermost(std::move(routine)) { Enter(outermost->frame_); }

    void Enter(Routine::Frame frame) {
        frame.promise().run = this;
        stack.push_back(frame);
    }

    void BeginWait(Wait new_wait) {
        wait = new_wait;
        wait_frame = Time::Frame();
        // The start is taken from the same clock that IsWaitOver reads; mixing scaled and unscaled
        // time would give a wrong span.
        wait_start = wait->kind == Wait::Kind::Seconds ? Time::Now() : Time::UnscaledNow();
    }

    bool IsWaitOver() const {
        // Even a wait of zero seconds lasts until another frame. RealSeconds(0.5) begun in frame
        // 10 is over in frame 40.
        if (wait_frame == Time::Frame()) return false;
        const double now = wait->kind == Wait::Kind::Seconds ? Time::Now() : Time::UnscaledNow();
        return now - wait_start + Time::kTolerance >= wait->seconds;
    }

    // Runs until the next wait. The coroutine frames are freed only here or between steps.
    void Step() {
        wait.reset();
        stepping = true;
        while (!stack.empty() && !wait && !stopped) {
            // Awaiting a routine pushes its frame and suspends the outer one, so the next turn
            // resumes the inner. Once that is done it is popped, and the outer goes on in
            // await_resume, which rethrows any error.
            const Routine::Frame frame = stack.back();
            frame.resume();
            if (frame.done()) stack.pop_back();
        }
        stepping = false;
        // An inner error counts here only if the awaiting routines let it through to the outermost
        // frame.
        if (const auto error = outermost->frame_.promise().error) {
            Guarded([&] { std::rethrow_exception(error); });
        }
        if (stack.empty() || stopped) Stop();
    }

    void Stop() {
        stopped = true;
        // A coroutine must not be destroyed while it is executing. During a step only the flag is
        // set, and Step calls Stop again afterwards to free the frame.
        if (!stepping) outermost.reset();
    }

    std::optional<Routine> outermost;
    std::vector<Routine::Frame> stack;
    std::optional<Wait> wait;
    std::int64_t wait_frame = 0;
    double wait_start = 0;
    bool stepping = false;
    bool stopped = false;
};

void Routine::promise_type::Pause::await_suspend(Frame frame) const {
    frame.promise().run->BeginWait(wait);
}

void Routine::promise_type::Nest::await_suspend(Frame outer) const {
    outer.promise().run->Enter(inner);
}

void Routine::promise_type::Nest::await_resume() const {
    if (inner.promise().error) std::rethrow_exception(inner.promise().error);
}

bool RoutineHandle::IsRunning() const {
    const auto run = run_.lock();
    return run && !run->stopped;
}

void RoutineHandle::Stop() const {
    if (const auto run = run_.lock()) run->Stop();
}

namespace RoutineRunner {
namespace {

std::vector<std::shared_ptr<RoutineRun>>& Runs() {
    static std::vector<std::shared_ptr<RoutineRun>> runs;
    return runs;
}

void Resume(bool (*is_due)(const RoutineRun&)) {
    auto& runs = Runs();
    // By index: a step may start further routines, which wait for the next pass.
    for (std::size_t i = 0, count = runs.size(); i < count; ++i) {
        // Starting a routine may reallocate the vector, but the run itself stays in place behind
        // its shared_ptr.
        RoutineRun& run = *runs[i];
        if (!run.stopped && is_due(run)) run.Step();
    }
    std::erase_if(runs, [](const auto& run) { return run->stopped; });
}

}  // namespace

RoutineHandle Start(Routine routine, std::vector<RoutineHandle>& owned) {
    const auto run = std::make_shared<RoutineRun>(std::move(routine));
    Runs().push_back(run);
    // Drops handles of ended routines, so the owner's list does not grow with every start.
    std::erase_if(owned, [](const RoutineHandle& handle) { return !handle; });
    owned.emplace_back(run);
    run->Step();
    return RoutineHandle(run);
}

void ResumeAfterUpdate() {
    Resume([](const RoutineRun& run) {
        // Reading wait is valid because a step that leaves the run unstopped has always set one.
        return run.wait->kind != Wait::Kind::EndOfFrame && run.wait->kind != Wait::Kind::PhysicsStep &&
               run.IsWaitOver();
    });
}

void ResumeAfterPhysicsStep() {
    Resume([](const RoutineRun& run) { return run.wait->kind == Wait::Kind::PhysicsStep; });
}

void ResumeAtEndOfFrame() {
    Resume([](const RoutineRun& run) { return run.wait->kind == Wait::Kind::EndOfFrame; });
}

}  // namespace RoutineRunner
}  // namespace engine
