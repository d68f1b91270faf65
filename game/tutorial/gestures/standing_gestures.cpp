/*
 * Each gesture here pairs an animation for the finger with a timer for how long one showing lasts.
 * The base's Play calls DefineAnimation and then CreateTweens, so a finger must have been set
 * before. StandAt puts it at the point taken when the gesture was built and returns the timer kept
 * in _tween.
 */
#include "game/tutorial/gestures/standing_gestures.h"

#include "game/tutorial/gestures/finger_utils.h"

namespace game::Jov_Tutorials {

Tap::Tap(Place place, bool scaleWhileTap) : _tapPosition(place.position), _scaleWhileTap(scaleWhileTap) {
    _isParentAvaliable = true;
}

void Tap::DefineAnimation() {
    LoopAnimation(_scaleWhileTap ? FingerAnimations::Tap_Scaling : FingerAnimations::Tap);
}

void Tap::CreateTweens() {
    _tween = StandAt(_tapPosition, FingerUtils::TAP_ANIM_LENGTH).Unscaled(false);
}

DoubleTap& DoubleTap::SetParent(Object& parent) {
    // The base's SetParent would do nothing, as this class leaves its flag false, so this one
    // follows directly.
    Follow(parent);
    return *this;
}

void DoubleTap::DefineAnimation() {
    LoopAnimation(FingerAnimations::Double_Tap);
}

void DoubleTap::CreateTweens() {
    _tween = StandAt(tapPosition, FingerUtils::DOUBLE_TAP_ANIM_LENGTH).Unscaled(false);
}

TapNHold::TapNHold(Place place, float duration) : tapPosition(place.position) {
    _duration = duration;
    _isParentAvaliable = true;
}

void TapNHold::DefineAnimation() {
    _finger->SetAnimation(FingerAnimations::Tap_Down, FingerAnimations::Tap_Down_Idle, true);
}

void TapNHold::CreateTweens() {
    // Only a negative duration is replaced: -1 becomes INFINITY_SECONDS, while 0 stays 0.
    if (_duration < 0) _duration = FingerUtils::INFINITY_SECONDS;
    Log::Info(fmt::format("{:g}", _duration));
    _tween = StandAt(tapPosition, _duration);
}

Point::Point(Place place, Directions towards, float angle)
    : pointPosition(place.position), direction(towards), _angle(angle) {
    _isParentAvaliable = true;
}

void Point::DefineAnimation() {
    // The name is built from the enumerator, Directions::Up giving Point_Up, so renaming a value
    // changes the animation asked for.
    LoopAnimation("Point_" + NameOf(direction));
}

void Point::CreateTweens() {
    _finger->SetEulerAngle({0, 0, _angle});
    _tween = StandAt(pointPosition, FingerUtils::POINT_ANIM_LENGTH).Unscaled(false);
}

void Circle::DefineAnimation() {
    LoopAnimation("Circle_" + NameOf(_direction));
}

void Circle::CreateTweens() {
    _tween = StandAt(_position, FingerUtils::CIRCLE_ANIM_LENGTH).Unscaled(false);
}

ShakeFinger::ShakeFinger(Place place) : shakePosition(place.position) {
    _isParentAvaliable = true;
}

void ShakeFinger::DefineAnimation() {
    LoopAnimation(FingerAnimations::Shake);
}

void ShakeFinger::CreateTweens() {
    _tween = StandAt(shakePosition, FingerUtils::SHAKE_ANIM_LENGTH).Unscaled(false);
}

Twist& Twist::SetParent(Object& parent) {
    // Being a child carries the finger along; following also sets it to the parent's own position
    // at each update, in place of twistPosition.
    AttachTo(parent);
    Follow(parent);
    return *this;
}

void Twist::DefineAnimation() {
    LoopAnimation("Twist_" + NameOf(rotationType));
}

void Twist::CreateTweens() {
    _tween = StandAt(twistPosition, FingerUtils::TWIST_ANIM_LENGTH);
}

Wipe::Wipe(Place place) : cleanPosition(place.position) {
    _isParentAvaliable = true;
}

void Wipe::DefineAnimation() {
    LoopAnimation(FingerAnimations::Wipe);
}

void Wipe::CreateTweens() {
    _tween = StandAt(cleanPosition, FingerUtils::WIPE_ANIM_LENGTH);
}

Zoom& Zoom::SetParent(Object& parent) {
    // Without Follow, no update moves the finger onto the parent, so its offset from there lasts.
    AttachTo(parent);
    return *this;
}

void Zoom::DefineAnimation() {
    LoopAnimation("Zoom_" + NameOf(type));
}

void Zoom::CreateTweens() {
    _OnStepComplete({kNoOwner, [] { Log::Info("Step Complete"); }});
    _tween = StandAt(tapPosition, FingerUtils::ZOOM_ANIM_LENGTH);
}

}  // namespace game::Jov_Tutorials
