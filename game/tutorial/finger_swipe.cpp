/*
 * Moves a hint finger that either pulses on one spot or shows a drag from a start to a target. On
 * and Off switch it, OnWhenStill puts On off until things have come to rest, and OnUpdate moves it
 * while m_IsFingerStart is set. In the swipe state it jumps back to the start after arriving; in
 * swipe_2 it travels back. Callers may use it before its first frame, so they run SetUp if the
 * finger or its image is not there yet.
 */
#include "game/tutorial/finger_swipe.h"

#include "game/core/pulse.h"
#include "game/tutorial/stillness.h"

namespace game {
namespace {

constexpr float kPulseGrowth = 0.2f;
// A position that went through a parent's transform does not read back exactly.
constexpr float kArrivalDistance = 1e-4f;

}  // namespace

void FingerSwipe::Describe(Schema& schema) {
    schema.Optional("touchHandler", touchHandler);
    schema.Optional("finger", finger);
    schema.Optional("state", state);
    schema.Optional("startPosition", startPosition);
    schema.Optional("targetPositionSwipe", targetPositionSwipe);
    schema.Optional("speed", speed, kUnitsASecond);
    schema.Optional("targetPositionTouch", targetPositionTouch);
    schema.Optional("image", image);
    schema.Optional("ripple", ripple);
    schema.Optional("pressed", pressed);
    schema.Operation("On", this, &FingerSwipe::On);
    schema.Operation("Off", this, &FingerSwipe::Off);
    schema.Operation("OnWhenStill", this, &FingerSwipe::OnWhenStill);
}

void FingerSwipe::SetUp() {
    moveToTarget = true;
    if (!finger) finger = &Owner().Child(0);
    if (!image) {
        image = &finger->Require<SpriteRenderer>();
        image->SetEnabled(false);
    }
    // Kept once, so that a later SetUp cannot take the pressed picture for the lifted one.
    if (!up_) up_ = image->sprite;
}

void FingerSwipe::OnFirstFrame() {
    startFingerScale = finger->LocalScale();
    if (state != State::touch) return PutAt(startPosition);
    PutAt(targetPositionTouch);
    Pulse(*finger, startFingerScale + kPulseGrowth);
}

void FingerSwipe::On() {
    // A second On during a swipe finds m_IsFingerStart set and does not throw the finger back to
    // the start.
    if (!finger || !image) SetUp();
    // The start may have moved while the hint was off, as a tool on a sliding tray does.
    if (state == State::swipe && !m_IsFingerStart) PutAt(startPosition);
    m_IsFingerStart = true;
    PutAt(targetPositionTouch);
    if (touchHandler) touchHandler->SetEnabled(true);
    Show(state == State::touch || HasWay());
    Press(state == State::swipe || (state == State::swipe_2 && moveToTarget));
}

void FingerSwipe::OnWhenStill() {
    waiting_ = StartRoutine(ShowWhenStill());
}

Routine FingerSwipe::ShowWhenStill() {
    if (!finger || !image) SetUp();
    // Waits for the touch target if there is one, otherwise for the finger itself.
    co_await Stillness::UntilStill(targetPositionTouch ? *targetPositionTouch : *finger);
    On();
}

void FingerSwipe::Off() {
    // Without this, a routine still waiting for stillness would switch the finger on again after
    // Off.
    waiting_.Stop();
    if (!finger || !image) SetUp();
    m_IsFingerStart = false;
    if (touchHandler) touchHandler->SetEnabled(false);
    Show(false);
    Press(false);
    // A swipe begins anew next time, while swipe_2 goes on from where it stopped.
    if (state == State::swipe) PutAt(startPosition);
}

void FingerSwipe::SetStartPosition(Handle<Object> position) {
    if (!finger) SetUp();
    startPosition = position;
    PutAt(startPosition);
}

bool FingerSwipe::FingerState() const {
    return image && image->IsVisible();
}

void FingerSwipe::OnUpdate() {
    if (!m_IsFingerStart || state == State::touch) return;
    Show(HasWay());
    if (!HasWay()) return;

    // The finger presses on its way to the target and lifts there, so that it shows a drag.
    if (state == State::swipe_2) {
        const Object& goal = moveToTarget ? *targetPositionSwipe : *startPosition;
        StepTowards(goal);
        Press(moveToTarget && !IsAt(goal));
        // Turning round here also lifts the finger for the whole way back, as it presses just
        // while moveToTarget is set.
        if (IsAt(goal)) moveToTarget = !moveToTarget;
    } else if (IsAt(*targetPositionSwipe)) {
        // The finger was lifted in the update in which it arrived, so it is seen released at the
        // target before it jumps back and presses again.
        PutAt(startPosition);
        Press(true);
    } else {
        StepTowards(*targetPositionSwipe);
        Press(!IsAt(*targetPositionSwipe));
    }
}

void FingerSwipe::Press(bool pressing) {
    // Without a pressed picture the finger keeps the same sprite throughout.
    if (pressed) image->sprite = pressing ? pressed : up_;
}

void FingerSwipe::Show(bool shown) {
    image->SetEnabled(shown);
    if (ripple) ripple->SetActive(shown);
}

void FingerSwipe::PutAt(const Handle<Object>& point) {
    // An unset point leaves the finger where it is, which lets On try the touch target in every
    // state.
    if (point) finger->SetPosition(point->Position());
}

bool FingerSwipe::IsAt(const Object& point) const {
    return glm::distance(finger->Position(), point.Position()) < kArrivalDistance;
}

void FingerSwipe::StepTowards(const Object& point) {
    // Scaled by the frame's time to keep the pace even: at speed 3, a frame of 0.02 seconds moves
    // it 0.06 units.
    finger->SetPosition(MoveTowards(finger->Position(), point.Position(), speed * Time::Delta()));
}

}  // namespace game
