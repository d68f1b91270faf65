/*
 * Implements the gestures in which the finger swipes, drags, or presses, drags and lets go. For
 * each of them DefineAnimation picks the clips and CreateTweens places the finger and builds the
 * motion from positions stored at construction. Swipe and Drag use a single tween, while DragNDrop
 * builds a sequence and therefore has its own way of being killed.
 */
#include "game/tutorial/gestures/moving_gestures.h"

#include "game/tutorial/gestures/finger_utils.h"

namespace game::Jov_Tutorials {
namespace {

// A tie counts as horizontal.
Directions MainDirection(Vec3 way) {
    // A way of (3, -5) gives Down, and (4, 4) gives Right. Two equal points also give Right.
    if (std::abs(way.y) > std::abs(way.x)) return way.y < 0 ? Directions::Down : Directions::Up;
    return way.x < 0 ? Directions::Left : Directions::Right;
}

}  // namespace

Route::Route(const std::vector<Handle<Object>>& objects) {
    // Positions are copied, so the route stays put when the objects move or go away.
    for (const Handle<Object>& object : objects) points.push_back(object->Position());
}

Swipe::Swipe(Place place, Directions direction, float angle)
    : _angle(angle), _position(place.position), _direction(direction), _swipeType(SwipeType::Position) {
    _isParentAvaliable = true;
}

Swipe::Swipe(Place start, Place end)
    : _startPosition(start.position),
      _endPosition(end.position),
      _direction(MainDirection(end.position - start.position)),
      _swipeType(SwipeType::Interval) {}

void Swipe::Kill() {
    // The pooled finger keeps its angle, so the tilt would otherwise carry over to the next
    // gesture.
    _finger->SetEulerAngle(Vec3(0));
    TutorialPrimitive::Kill();
}

void Swipe::Pause() {
    _tween.Pause();
    TutorialPrimitive::Pause();
}

void Swipe::DefineAnimation() {
    // Between two points the tween moves the hand, so the clip must not travel as well.
    const char* ending = _swipeType == SwipeType::Interval ? "_Stationary" : "";
    // Left between two points gives Swipe_Left_Stationary. Every direction therefore needs both
    // names in FingerAnimations.
    _swipeAnimation = ParseEnum<FingerAnimations>("Swipe_" + NameOf(_direction) + ending).value();
    LoopAnimation(_swipeAnimation);
}

void Swipe::CreateTweens() {
    _finger->SetEulerAngle({0, 0, _angle});
    if (_swipeType == SwipeType::Position) {
        _tween = StandAt(_position, FingerUtils::SWIPE_ANIM_LEENGTH).Unscaled(false);
        return;
    }
    // The move starts from where the finger is, so it is put at the start first.
    _finger->Owner().SetPosition(_startPosition);
    _tween = tParams(Tween::Move(_finger->Owner(), _endPosition, FingerUtils::SWIPE_ANIM_LEENGTH));
}

Drag::Drag(Route route, float duration, PathType path_type, PathMode path_mode)
    : dragPositions(std::move(route.points)), type(path_type), mode(path_mode) {
    // The duration belongs to the base class and cannot stand in the initialiser list.
    _duration = duration;
}

Drag::Drag(Place start, Place end, float duration, PathType path_type, PathMode path_mode)
    : Drag(std::vector{start.position, end.position}, duration, path_type, path_mode) {}

void Drag::DefineAnimation() {
    LoopAnimation(FingerAnimations::Tap_Down_Idle);
}

void Drag::CreateTweens() {
    // Throws on an empty route.
    _finger->Owner().SetPosition(dragPositions.at(0));
    _tween = tParams(Tween::Path(_finger->Owner(), dragPositions, _duration, type));
}

DragNDrop::DragNDrop(Route route, float duration, PathType path_type, PathMode path_mode)
    : wayPoints(std::move(route.points)), type(path_type), mode(path_mode) {
    _duration = duration;
}

DragNDrop::DragNDrop(Place start, Place end, float duration, PathType path_type, PathMode path_mode)
    : DragNDrop(std::vector{start.position, end.position}, duration, path_type, path_mode) {}

DragNDrop& DragNDrop::SetPathMode(PathMode path_mode) {
    mode = path_mode;
    return *this;
}

DragNDrop& DragNDrop::SetPathType(PathType path_type) {
    // Read when the tweens are made, so a change does not bend a drag that is under way.
    type = path_type;
    return *this;
}

void DragNDrop::Kill() {
    // Ending the sequence completes it first, which calls Finish. The flag keeps the completion
    // callbacks silent there; without it, stopping a tutorial would move it on to its next
    // gesture.
    is_being_killed_ = true;
    FingerUtils::KillAndClearSequence(_tween);
    is_being_killed_ = false;
}

void DragNDrop::Pause() {
    _tween.Pause();
    TutorialPrimitive::Pause();
}

void DragNDrop::DefineAnimation() {
    // The hand presses once and then holds the pressed pose during the drag. OnCycleEnd calls this
    // again, because LiftOff has left the hand idle.
    _finger->SetAnimation(FingerAnimations::Tap_Down, FingerAnimations::Tap_Down_Idle, false);
}

void DragNDrop::CreateTweens() {
    _finger->Owner().SetPosition(wayPoints.at(0));
    const Action update = Runner(_onUpdateCallbacks);
    // Used for the wait before the drag and the one after it: with 0.5 seconds here and a drag of
    // 2, a cycle takes 3.
    const float press_seconds = FingerUtils::TAP_DOWN_ANIM_LENGTH;
    _tween = Tween::Sequence()
                 .Then(Tween::Timer(press_seconds).OnStart(Runner(_onStartCallbacks)).OnUpdate(update))
                 .Then(DragAlongPath().OnUpdate(update).OnWaypoint(update))
                 .Then(Tween::Timer(press_seconds).OnUpdate(update))
                 .Loops(_loops, _loopType)
                 .OnCycleEnd(Step(&DragNDrop::EndCycle))
                 .OnComplete({CallbackOwner(), [this] { Finish(); }});
}

Tween DragNDrop::DragAlongPath() {
    return Tween::Path(_finger->Owner(), wayPoints, _duration, type)
        .SpeedBased(_speedBased)
        .Eased(_ease)
        .Unscaled(_unscaledTime)
        .OnStart(Runner(_onStartCallbacks))
        .OnPause(Runner(_onPauseCallbacks))
        .OnComplete({CallbackOwner(), [this] { LiftOff(); }});
}

void DragNDrop::LiftOff() {
    _finger->SetAnimation(FingerAnimations::Tap_Up, FingerAnimations::Idle, false);
}

void DragNDrop::Finish() {
    // Reached both at the natural end and from Kill; only the former may report completion.
    if (!is_being_killed_) StartCallbacks(_onCompleteCallbacks);
}

}  // namespace game::Jov_Tutorials
