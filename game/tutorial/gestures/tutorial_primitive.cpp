/*
 * Drives a gesture by a tween whose events run this object's own steps and callback lists.
 * SetFinger has to come before Play, which leads to code that uses the finger unchecked. Play
 * replaces the running tween; Kill and Complete both end it, and Complete then runs the completion
 * callbacks itself.
 */
#include "game/tutorial/gestures/tutorial_primitive.h"

#include "game/tutorial/gestures/finger_utils.h"

namespace game::Jov_Tutorials {

void TutorialPrimitive::Play() {
    _OnStart({_finger.Get(), &Finger::Show});
    Kill();
    DefineAnimation();
    CreateTweens();
}

void TutorialPrimitive::Kill() {
    FingerUtils::KillAndClear(_tween);
}

void TutorialPrimitive::Pause() {
    _finger->Pause();
}

void TutorialPrimitive::Complete() {
    Kill();
    StartCallbacks(_onCompleteCallbacks);
}

void TutorialPrimitive::SetFinger(Finger& finger) {
    _finger = &finger;
    // A parent given before there was a finger was only remembered, so it is applied now.
    if (carrier_) AttachTo(*carrier_);
}

void TutorialPrimitive::_SetLoops(int cycles, LoopType type) {
    _loops = cycles;
    _loopType = type;
}

void TutorialPrimitive::AttachTo(Object& parent) {
    carrier_ = &parent;
    if (_finger) _finger->Owner().SetParent(&parent);
}

Tween TutorialPrimitive::tParams(Tween timing) {
    return timing.OnStart(Runner(_onStartCallbacks))
        .OnUpdate(Step(&TutorialPrimitive::Update))
        .OnCycleEnd(Step(&TutorialPrimitive::EndCycle))
        .OnWaypoint(Runner(_onWaypointChangeCallbacks))
        .OnComplete(Runner(_onCompleteCallbacks))
        .Loops(_loops, _loopType)
        .Eased(_ease)
        .Unscaled(_unscaledTime)
        .SpeedBased(_speedBased)
        .Delay(_delay);
}

Tween TutorialPrimitive::StandAt(Vec3 position, float seconds) {
    _finger->Owner().SetPosition(position);
    // From 0 to 1, so that a speed has a way to measure.
    return tParams(Tween::Number(0, 1, seconds, nullptr));
}

// Each action is copied before it runs, because a callback that adds to the list may move its
// storage, and the action with it.
void TutorialPrimitive::StartCallbacks(const Callbacks& callbacks) {
    // By index: a callback may lengthen the list.
    for (std::size_t i = 0; i < callbacks.size(); ++i) Action(callbacks[i]).CallGuarded();
}

Action TutorialPrimitive::Runner(const Callbacks& callbacks) {
    // The list is captured by reference, so callbacks added after Play are still run.
    return {CallbackOwner(), [&callbacks] { StartCallbacks(callbacks); }};
}

Action TutorialPrimitive::Step(void (TutorialPrimitive::*step)()) {
    return {CallbackOwner(), [this, step] { (this->*step)(); }};
}

void TutorialPrimitive::Update() {
    // Moved before the callbacks run, so that they find the finger in its new place.
    if (_parent) _finger->Owner().SetPosition(_parent->Position());
    StartCallbacks(_onUpdateCallbacks);
}

void TutorialPrimitive::EndCycle() {
    OnCycleEnd();
    StartCallbacks(_onStepCompleteCallbacks);
}

}  // namespace game::Jov_Tutorials
