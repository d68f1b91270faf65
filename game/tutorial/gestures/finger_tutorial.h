#pragma once

#include "game/tutorial/gestures/tutorial_primitive.h"

namespace game::Jov_Tutorials {

// A chain of gestures played one after another on one pooled finger:
//
//     hint_ = &FingerTutorial::Of(Tap(*cap, false).SetLoops(Tween::kForever));
//     hint_->Play();
//
// The finger is occupied from the start until the last pass ends or Stop is called. It owns the
// tutorial, which therefore plays on if nobody keeps a Handle to it and ends silently with the scene,
// or once the finger has been handed to the next tutorial: keep a Handle, not a reference.
class FingerTutorial final : public Tracked {
public:
    using Chain = std::vector<std::unique_ptr<ITutorialPrimitive>>;

    static FingerTutorial& Of(Chain primitives);
    template <std::derived_from<ITutorialPrimitive>... Primitives>
    static FingerTutorial& Of(Primitives... primitives) {
        Chain chain;
        (chain.push_back(std::make_unique<Primitives>(std::move(primitives))), ...);
        return Of(std::move(chain));
    }

    // From the first gesture. Passes that were played stay used up.
    void Play();
    // Gives the finger back; nothing completes.
    void Stop();
    void Pause();
    // Plays the latest gesture again from its start.
    void Show();
    // The update callback keeps running.
    void Hide();
    void NextStep();

    FingerTutorial& SetLoops(int loops);
    FingerTutorial& OnComplete(Action callback);
    FingerTutorial& OnUpdate(Action callback);
    FingerTutorial& OnStepComplete(const Action& /*callback*/) { return *this; }

    Finger& GetFinger() const { return _finger; }
    // False from the second gesture of a chain on, as each step begins by hiding the finger.
    bool IsPlaying() const { return _isPlaying; }

private:
    FingerTutorial(Chain primitives, Finger& finger);

    void PlayPrimitive(std::size_t index);
    void MoveOnFrom(std::size_t index);
    void EndPass();
    void RunUpdateCallback() { _onUpdateCallback(); }

    std::vector<Action> _OnCompleteCallbacks;
    int _loops = 1;
    Finger& _finger;
    ITutorialPrimitive* _activePrimitive = nullptr;
    bool _isPlaying = false;
    Tween _hideFingerTween;
    Action _onUpdateCallback;
    Chain _primitiveList;
};

}  // namespace game::Jov_Tutorials
