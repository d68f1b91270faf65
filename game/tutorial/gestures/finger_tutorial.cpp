/*
 * Runs a chain of gestures in turn on one finger. Each gesture reports its completion with its
 * index to MoveOnFrom, which starts the next one or ends the pass. EndPass begins again or gives
 * the finger back and runs the completion callbacks.
 */
#include "game/tutorial/gestures/finger_tutorial.h"

#include "game/tutorial/gestures/finger_manager.h"
#include "game/tutorial/gestures/finger_utils.h"

namespace game::Jov_Tutorials {

FingerTutorial& FingerTutorial::Of(Chain primitives) {
    // PlayPrimitive(0) and the index test in MoveOnFrom rely on at least one gesture.
    if (primitives.empty()) throw ArgumentException("A tutorial needs a gesture.", "primitives");
    Finger& finger = FingerManager::GetAvaliableFinger();
    return finger.Keep(std::unique_ptr<FingerTutorial>(new FingerTutorial(std::move(primitives), finger)));
}

FingerTutorial::FingerTutorial(Chain primitives, Finger& finger)
    : _finger(finger), _primitiveList(std::move(primitives)) {
    for (std::size_t i = 0; i < _primitiveList.size(); ++i) {
        _primitiveList[i]->SetFinger(finger);
        _primitiveList[i]->_OnComplete({this, [this, i] { MoveOnFrom(i); }});
    }
}

void FingerTutorial::Play() {
    _hideFingerTween.Kill();
    // When called in the middle of a chain, this ends the current gesture before the first one
    // starts.
    if (_activePrimitive) _activePrimitive->Kill();
    PlayPrimitive(0);
    _finger.Resume();
    _isPlaying = true;
}

void FingerTutorial::Stop() {
    _hideFingerTween.Kill();
    for (const auto& primitive : _primitiveList) primitive->Kill();
    _finger.Release();
    _isPlaying = false;
}

void FingerTutorial::Pause() {
    _hideFingerTween.Kill();
    if (_activePrimitive) _activePrimitive->Pause();
    _finger.Pause();
    _isPlaying = false;
}

void FingerTutorial::Show() {
    _hideFingerTween.Kill();
    if (!_activePrimitive) return;
    _finger.Show();
    _activePrimitive->Play();
    _isPlaying = true;
}

void FingerTutorial::Hide() {
    _hideFingerTween.Kill();
    _finger.Hide();
    if (_activePrimitive) _activePrimitive->Kill();
    // A killed gesture no longer runs the update callback, so this timer does it. Every method
    // that starts it kills the former one first.
    _hideFingerTween = Tween::Timer(FingerUtils::INFINITY_SECONDS)
                           .Loops(Tween::kForever)
                           .OnUpdate({this, &FingerTutorial::RunUpdateCallback});
    _isPlaying = false;
}

void FingerTutorial::NextStep() {
    _hideFingerTween.Kill();
    // Completion leads to MoveOnFrom, the same way on as when a gesture ends by itself.
    if (_activePrimitive) _activePrimitive->Complete();
}

FingerTutorial& FingerTutorial::SetLoops(int loops) {
    _loops = loops;
    return *this;
}

FingerTutorial& FingerTutorial::OnComplete(Action callback) {
    _OnCompleteCallbacks.push_back(std::move(callback));
    return *this;
}

FingerTutorial& FingerTutorial::OnUpdate(Action callback) {
    // Each gesture gets its own copy; the move into the member has to come after the loop.
    for (const auto& primitive : _primitiveList) primitive->_OnUpdate(callback);
    _onUpdateCallback = std::move(callback);
    return *this;
}

void FingerTutorial::PlayPrimitive(std::size_t index) {
    _activePrimitive = _primitiveList[index].get();
    _activePrimitive->Play();
}

void FingerTutorial::MoveOnFrom(std::size_t index) {
    if (index + 1 == _primitiveList.size()) return EndPass();
    // Starts the hide timer, which PlayPrimitive leaves running beside the next gesture.
    Hide();
    PlayPrimitive(index + 1);
}

void FingerTutorial::EndPass() {
    // With 3 loops the count goes to 2 and 1, which replay, then to 0, which ends. A count of 0 or
    // less also ends after one pass.
    if (--_loops > 0) return PlayPrimitive(0);
    _activePrimitive->Kill();
    _hideFingerTween.Kill();
    // The finger is free before the callbacks run, so one of them may build its next tutorial on
    // it. Keep then holds this tutorial until a later tween update, and the loop below stays
    // valid.
    _finger.Release();
    // By index: a callback may add another, which then runs too.
    for (std::size_t i = 0; i < _OnCompleteCallbacks.size(); ++i)
        Action(_OnCompleteCallbacks[i]).CallGuarded();
    _isPlaying = false;
}

}  // namespace game::Jov_Tutorials
