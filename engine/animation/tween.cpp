/*
 * Turns calls on a tween handle into changes to the TweenRun behind it, which holds the settings
 * and listeners and does the playing. The handle refers to its run weakly, so it never keeps a
 * finished tween alive. Chained calls pass through Edit, which applies a change only to a living
 * run and returns the handle for the next call. Sequences are built by having one run adopt
 * another, and the static calls work on the list of all runs.
 */
#include "engine/animation/tween.h"

#include <algorithm>

#include "engine/animation/tween_run.h"

namespace engine {

using Notice = TweenRun::Notice;

template <class Change>
Tween Tween::Edit(Change change) const {
    // The locked pointer holds the run until change returns, even if the change ends it.
    if (const auto run = run_.lock(); run && run->IsAlive()) change(*run);
    return *this;
}

Tween Tween::After(float seconds, Action action) {
    return Timer(seconds).OnComplete(std::move(action));
}

Tween Tween::Timer(float seconds) {
    return Tween(TweenRun::Start(nullptr, std::make_unique<Motion>(), seconds));
}

Tween Tween::Sequence() {
    return Tween(TweenRun::Start(nullptr, MakeSequenceMotion(), 0)).Linear();
}

Tween Tween::Then(Tween next) const {
    return Edit([&](TweenRun& run) { run.Adopt(next.run_.lock(), false); });
}

Tween Tween::With(Tween beside) const {
    return Edit([&](TweenRun& run) { run.Adopt(beside.run_.lock(), true); });
}

Tween Tween::Wait(float seconds) const {
    // The timer is made only for a living sequence. Otherwise nothing would adopt it and it would
    // play on its own; in Call, the action would still fire although the sequence is over.
    return IsAlive() ? Then(Timer(seconds)) : *this;
}

Tween Tween::Call(Action action) const {
    return IsAlive() ? Then(After(0, std::move(action))) : *this;
}

Tween Tween::Eased(Ease ease) const {
    return Edit([&](TweenRun& run) { run.settings.ease = ease; });
}

Tween Tween::Delay(float seconds) const {
    return Edit([&](TweenRun& run) { run.settings.delay = std::max(seconds, 0.0f); });
}

Tween Tween::Loops(int cycles, LoopType type) const {
    return Edit([&](TweenRun& run) {
        // Zero cycles are read as one; negative counts such as kForever pass through.
        run.settings.cycles = cycles == 0 ? 1 : cycles;
        run.settings.loop_type = type;
    });
}

Tween Tween::SpeedBased(bool on) const {
    return Edit([&](TweenRun& run) { run.settings.speed_based = on; });
}

Tween Tween::Unscaled(bool on) const {
    return Edit([&](TweenRun& run) { run.settings.unscaled = on; });
}

Tween Tween::OnStart(Action action) const {
    return Edit([&](TweenRun& run) { run.Listen(Notice::Start, std::move(action)); });
}

Tween Tween::OnUpdate(Action action) const {
    return Edit([&](TweenRun& run) { run.Listen(Notice::Update, std::move(action)); });
}

Tween Tween::OnWaypoint(Action action) const {
    return Edit([&](TweenRun& run) { run.Listen(Notice::Waypoint, std::move(action)); });
}

Tween Tween::OnCycleEnd(Action action) const {
    return Edit([&](TweenRun& run) { run.Listen(Notice::CycleEnd, std::move(action)); });
}

Tween Tween::OnComplete(Action action) const {
    return Edit([&](TweenRun& run) { run.Listen(Notice::Complete, std::move(action)); });
}

Tween Tween::OnPause(Action action) const {
    return Edit([&](TweenRun& run) { run.Listen(Notice::Pause, std::move(action)); });
}

bool Tween::IsAlive() const {
    const auto run = run_.lock();
    return run && run->IsAlive();
}

bool Tween::IsPlaying() const {
    return IsAlive() && !run_.lock()->IsPaused();
}

void Tween::Pause() const {
    Edit([](TweenRun& run) { run.SetPaused(true); });
}

void Tween::Play() const {
    Edit([](TweenRun& run) { run.SetPaused(false); });
}

void Tween::Kill() const {
    Edit([](TweenRun& run) { run.Kill(); });
}

void Tween::Complete() const {
    Edit([](TweenRun& run) { run.Complete(); });
}

void Tween::KillAllOf(const Tracked& target) {
    for (const auto& run : TweenRun::All()) {
        if (run->IsOn(target)) run->Kill();
    }
}

void Tween::CompleteAllOf(const Tracked& target) {
    for (const auto& run : TweenRun::All()) {
        // Completion runs callbacks, and these may kill a run further down the list. Going through
        // a handle checks that each is still alive when its turn comes.
        if (run->IsOn(target)) Tween(run).Complete();
    }
}

void Tween::KillAll() {
    for (const auto& run : TweenRun::All()) run->Kill();
}

// Takes every run without asking whether it was paused already, so playing the whole list again
// also wakes tweens that were paused earlier.
std::vector<Tween> Tween::PauseAll() {
    std::vector<Tween> paused;
    for (const auto& run : TweenRun::All()) {
        paused.push_back(Tween(run));
        paused.back().Pause();
    }
    return paused;
}

void Tween::AdvanceAll() {
    TweenRun::AdvanceAll();
}

}  // namespace engine
