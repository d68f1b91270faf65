#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace engine {

struct RoutineRun;

// What a routine can wait for: co_await Wait::Seconds(2).
struct Wait {
    enum class Kind { NextFrame, Seconds, RealSeconds, EndOfFrame, PhysicsStep };

    static Wait NextFrame() { return {Kind::NextFrame}; }
    static Wait Seconds(float seconds) { return {Kind::Seconds, seconds}; }
    static Wait RealSeconds(float seconds) { return {Kind::RealSeconds, seconds}; }
    static Wait EndOfFrame() { return {Kind::EndOfFrame}; }
    static Wait PhysicsStep() { return {Kind::PhysicsStep}; }

    Kind kind;
    float seconds = 0;
};

// A function that runs over several frames; see Component::StartRoutine. Awaiting another Routine
// runs it at once and to its end, and its exceptions arrive in the awaiting one.
//
// Take parameters by value, and never make a capturing lambda a routine. g++ 12 frees a temporary
// that owns memory twice when it stands inside a co_await operand: name it in a local first.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame_, other.frame_);
        return *this;
    }
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    struct promise_type {
        struct Pause : std::suspend_always {
            Wait wait;
            void await_suspend(Frame frame) const;
        };
        struct Nest : std::suspend_always {
            Frame inner;
            void await_suspend(Frame outer) const;
            void await_resume() const;
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        Pause await_transform(Wait wait) { return {{}, wait}; }
        Nest await_transform(const Routine& inner) { return {{}, inner.frame_}; }

        RoutineRun* run = nullptr;
        std::exception_ptr error;
    };

private:
    friend struct RoutineRun;
    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

// Refers to a started routine. Safe when empty and after the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run_(std::move(run)) {}

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    // A routine may stop itself: it ends at its next wait.
    void Stop() const;

private:
    std::weak_ptr<RoutineRun> run_;
};

}  // namespace engine
