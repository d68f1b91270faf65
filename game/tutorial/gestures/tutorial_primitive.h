#pragma once

#include "game/tutorial/gestures/finger.h"

namespace game::Jov_Tutorials {

// One step of a FingerTutorial.
class ITutorialPrimitive {
public:
    virtual ~ITutorialPrimitive() = default;

    virtual void Play() = 0;  // from the beginning
    virtual void Kill() = 0;  // stops without completing
    virtual void Pause() = 0;
    virtual void Complete() = 0;  // stops, then runs the completion callbacks
    virtual void SetFinger(Finger& finger) = 0;

    virtual void _OnStart(Action callback) = 0;
    virtual void _OnComplete(Action callback) = 0;
    virtual void _OnUpdate(Action callback) = 0;
    virtual void _SetDelay(float delay) = 0;
    virtual void _SetLoops(int cycles, LoopType type) = 0;
    virtual void _SetSpeedBase(bool speedBased) = 0;
    virtual void _SetEase(Ease ease) = 0;
    virtual void _SetUpdate(bool unscaledTime) = 0;
};

// What all gestures share. The finger's animation loops by itself; a tween, the timing, counts its
// cycles. A primitive is set up as a plain value and may be copied until its tutorial takes it.
class TutorialPrimitive : public ITutorialPrimitive {
public:
    TutorialPrimitive() = default;
    TutorialPrimitive(const TutorialPrimitive&) = default;
    TutorialPrimitive& operator=(const TutorialPrimitive&) = default;
    // The timing ends with the primitive: the finger outlives it and must not be moved on.
    ~TutorialPrimitive() override { _tween.Kill(); }

    void Play() override;
    void Kill() override;
    // Freezes the finger only: the timing goes on.
    void Pause() override;
    void Complete() override;
    void SetFinger(Finger& finger) override;

    void _OnStart(Action callback) override { _onStartCallbacks.push_back(callback); }
    void _OnComplete(Action callback) override { _onCompleteCallbacks.push_back(callback); }
    void _OnUpdate(Action callback) override { _onUpdateCallbacks.push_back(callback); }
    void _OnPause(Action callback) { _onPauseCallbacks.push_back(callback); }
    void _OnStepComplete(Action callback) { _onStepCompleteCallbacks.push_back(callback); }
    void _OnWayPointChange(Action callback) { _onWaypointChangeCallbacks.push_back(callback); }
    void _SetDelay(float delay) override { _delay = delay; }
    void _SetLoops(int cycles, LoopType type) override;
    void _SetSpeedBase(bool speedBased) override { _speedBased = speedBased; }
    void _SetEase(Ease ease) override { _ease = ease; }
    void _SetUpdate(bool unscaledTime) override { _unscaledTime = unscaledTime; }

protected:
    using Callbacks = std::vector<Action>;

    // Sets the finger's animation.
    virtual void DefineAnimation() {}
    // Places the finger and starts `_tween`; the previous one is dead by then.
    virtual void CreateTweens() {}
    // At the end of each cycle, before its callbacks.
    virtual void OnCycleEnd() {}

    // Gives a timing the settings and the callback lists.
    Tween tParams(Tween timing);
    // The finger stands at `position` while a timer counts cycles of that length.
    Tween StandAt(Vec3 position, float seconds);
    void LoopAnimation(const std::string& name) { _finger->SetAnimation(name, "", true); }
    void LoopAnimation(FingerAnimations animation) { LoopAnimation(NameOf(animation)); }

    static void StartCallbacks(const Callbacks& callbacks);
    // For a tween to call. They reach into the primitive, so they belong to it and end with it.
    Action Runner(const Callbacks& callbacks);
    Action Step(void (TutorialPrimitive::*step)());
    void Update();
    void EndCycle();

    // The finger moves with `parent` at every update.
    void Follow(Object& parent) { _parent = &parent; }
    // The finger becomes a child of `parent`, as soon as there is a finger.
    void AttachTo(Object& parent);
    // The owner of callbacks that capture `this`.
    const Tracked* CallbackOwner() const { return &life_; }

    Callbacks _onStartCallbacks;
    Callbacks _onCompleteCallbacks;
    Callbacks _onStepCompleteCallbacks;
    Callbacks _onPauseCallbacks;
    Callbacks _onUpdateCallbacks;
    Callbacks _onWaypointChangeCallbacks;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    float _duration = 1;
    float _delay = 0;
    Ease _ease = Ease::Linear;
    bool _speedBased = false;
    bool _unscaledTime = false;
    Handle<Finger> _finger;
    bool _isParentAvaliable = false;  // whether the base's SetParent has any effect
    Handle<Object> _parent;
    Tween _tween;

private:
    // A copy is another primitive, so it starts a life of its own.
    class Life final : public Tracked {
    public:
        Life() = default;
        Life(const Life&) {}
        Life& operator=(const Life&) { return *this; }
    };

    Handle<Object> carrier_;
    Life life_;
};

// The setters, each returning the gesture as its own type so that calls can be chained.
template <class T>
class TutorialPrimitiveBase : public TutorialPrimitive {
public:
    T& OnStart(Action callback) { return _OnStart(callback), Self(); }
    T& OnComplete(Action callback) { return _OnComplete(callback), Self(); }
    T& OnStepComplete(Action callback) { return _OnStepComplete(callback), Self(); }
    T& OnPause(Action callback) { return _OnPause(callback), Self(); }
    T& OnUpdate(Action callback) { return _OnUpdate(callback), Self(); }
    T& OnWayPointChange(Action callback) { return _OnWayPointChange(callback), Self(); }
    T& SetDelay(float delay) { return _SetDelay(delay), Self(); }
    // Tween::kForever repeats until the step is completed or killed.
    T& SetLoops(int cycles, LoopType type = LoopType::Restart) { return _SetLoops(cycles, type), Self(); }
    T& SetSpeedBase(bool speedBased) { return _SetSpeedBase(speedBased), Self(); }
    T& SetEase(Ease ease) { return _SetEase(ease), Self(); }
    T& SetUpdate(bool unscaledTime) { return _SetUpdate(unscaledTime), Self(); }
    T& SetParent(Object& parent) {
        if (_isParentAvaliable) Follow(parent);
        return Self();
    }

private:
    T& Self() { return static_cast<T&>(*this); }
};

}  // namespace game::Jov_Tutorials
