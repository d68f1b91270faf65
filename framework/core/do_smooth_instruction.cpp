#include "framework/core/do_smooth_instruction.h"

#include "framework/core/utils.h"

namespace Jov {
namespace {

constexpr float kArrivalDistance = 1e-5f;

}  // namespace

DoSmoothInstruction::DoSmoothInstruction(float current, float target, float duration,
                                         Callback<float> onChange)
    : DoSmoothInstruction(Vec3(current, 0, 0), Vec3(target, 0, 0), duration, nullptr) {
    change_float_ = std::move(onChange);
}

DoSmoothInstruction::DoSmoothInstruction(Vec3 current, Vec3 target, float duration, Callback<Vec3> onChange)
    : start_value_(current), current_(target), target_(target), change_vector_(std::move(onChange)) {
    if (duration <= 0) return;
    current_ = current;
    multiplier_ = Utils::CalcMultiplier(current, target, duration);
}

DoSmoothInstruction& DoSmoothInstruction::OnComplete(Action complete) {
    complete_.push_back(std::move(complete));
    return *this;
}

DoSmoothInstruction& DoSmoothInstruction::SetUnscaleTime(bool unscale) {
    unscaled_time_ = unscale;
    return *this;
}

DoSmoothInstruction& DoSmoothInstruction::SetLoop(int loopCount, bool likeYoyo) {
    loop_count_ = loopCount > 0 ? loopCount - 1 : loopCount;
    like_yoyo_ = likeYoyo;
    return *this;
}

DoSmoothInstruction& DoSmoothInstruction::From() {
    std::swap(current_, target_);
    return *this;
}

bool DoSmoothInstruction::MoveNext() {
    const float seconds = unscaled_time_ ? Time::UnscaledDelta() : Time::Delta();
    // Without a speed a looping run would never arrive, so it takes no time.
    current_ = multiplier_ == 0 ? target_ : MoveTowards(current_, target_, seconds * multiplier_);
    change_float_(current_.x);
    change_vector_(current_);

    if (glm::distance(current_, target_) >= kArrivalDistance) return true;
    if (loop_count_ != 0) {
        BeginNextRun();
        return true;
    }
    for (const Action& complete : complete_) complete();
    return false;
}

void DoSmoothInstruction::BeginNextRun() {
    if (like_yoyo_) {
        target_ = std::exchange(start_value_, current_);
    } else {
        current_ = start_value_;
    }
    if (loop_count_ > 0) --loop_count_;
}

Routine DoSmoothInstruction::Play(DoSmoothInstruction instruction) {
    while (instruction.MoveNext()) co_await Wait::NextFrame();
}

}  // namespace Jov
