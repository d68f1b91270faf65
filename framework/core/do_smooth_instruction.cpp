/*
 * Moves a value towards its target by one step per MoveNext, which reports the value, tests for
 * arrival and then either begins another run or calls the completion callbacks. Play drives these
 * steps from a routine, one a frame.
 */
#include "framework/core/do_smooth_instruction.h"

#include "framework/core/utils.h"

namespace Jov {
namespace {

constexpr float kArrivalDistance = 1e-5f;

}  // namespace

DoSmoothInstruction::DoSmoothInstruction(float current, float target, float duration,
                                         Callback<float> onChange)
    : DoSmoothInstruction(Vec3(current, 0, 0), Vec3(target, 0, 0), duration, nullptr) {
    changeFloat = std::move(onChange);
}

DoSmoothInstruction::DoSmoothInstruction(Vec3 current, Vec3 target, float duration, Callback<Vec3> onChange)
    : startValue(current), current(target), target(target), changeVector(std::move(onChange)) {
    // With no duration, `current` already equals the target and the speed stays 0, so the first
    // step reports the target and arrives.
    if (duration <= 0) return;
    this->current = current;
    multiplier = Utils::CalcMultiplier(current, target, duration);
}

DoSmoothInstruction& DoSmoothInstruction::OnComplete(Action complete) {
    this->complete.push_back(std::move(complete));
    return *this;
}

DoSmoothInstruction& DoSmoothInstruction::SetUnscaleTime(bool unscale) {
    unscaledTime = unscale;
    return *this;
}

DoSmoothInstruction& DoSmoothInstruction::SetLoop(int loopCount, bool likeYoyo) {
    // Stores the runs still to come: 3 becomes 2, and 1 becomes 0. A negative count is kept and
    // not counted down, so it does not run out.
    this->loopCount = loopCount > 0 ? loopCount - 1 : loopCount;
    this->likeYoyo = likeYoyo;
    return *this;
}

DoSmoothInstruction& DoSmoothInstruction::From() {
    std::swap(current, target);
    return *this;
}

bool DoSmoothInstruction::MoveNext() {
    const float seconds = unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    // Without a speed a looping run would never arrive, so it takes no time.
    current = multiplier == 0 ? target : MoveTowards(current, target, seconds * multiplier);
    // Reported before the arrival test, so listeners also get the last value of each run.
    changeFloat(current.x);
    changeVector(current);

    if (glm::distance(current, target) >= kArrivalDistance) return true;
    if (loopCount != 0) {
        BeginNextRun();
        return true;
    }
    for (const Action& callback : complete) callback();
    return false;
}

void DoSmoothInstruction::BeginNextRun() {
    if (likeYoyo) {
        // Going from 0 to 10, arrival makes the target 0 and the start 10; the next arrival swaps
        // them back. Each direction counts as one run.
        target = std::exchange(startValue, current);
    } else {
        current = startValue;
    }
    if (loopCount > 0) --loopCount;
}

Routine DoSmoothInstruction::Play(DoSmoothInstruction instruction) {
    while (instruction.MoveNext()) co_await Wait::NextFrame();
}

}  // namespace Jov
