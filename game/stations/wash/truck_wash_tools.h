#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/input/gestures.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/pointer_events.h"
#include "game/game.h"

// The truck wash's tools, in the order of its stages. The spots know the first three by their tags.
namespace game {

// The foam gun. It jumps to any finger on the screen.
class Pistol final : public Component {
public:
    static constexpr const char* kLoop = "hose water";

    static Event<>& onShowFinger();
    static Event<>& onHideFinger();

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;

    Routine Introduce();
    Routine OfferHint();
    void Ontap(const Gesture& touch);
    void OnDrag(const Gesture& touch);

    bool isFirstTup = false;  // the next touch hides the hint
};

// What the roller and the brush share: they hang from a rail, spin, and are dragged sideways.
class RailBrush : public Component {
public:
    // Slides out to the right and is hidden.
    void Leave();

protected:
    explicit RailBrush(float flip_seconds) : flip_seconds_(flip_seconds) {}

    void OnEnable() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnDisable() override;

    virtual void OnDrag(const Gesture& touch) = 0;  // hears every drag
    void SetX(float x);

    bool _canDrag = false;  // it was inside the field at its latest update
    bool isOut = false;     // in play, and so held inside the field

private:
    Routine BrushAnimation();
    void Hide() { Owner().SetActive(false); }

    Handle<SpriteRenderer> _sprite;
    float flip_seconds_;
};

// The roller.
class WashCloth final : public RailBrush {
public:
    static constexpr const char* kLoop = "03_X-ray_loop";
    static constexpr const char* kSudsLoop = "BubblesWash";

    static Event<>& onShowFinger();
    static Event<>& onHideFinger();

    WashCloth() : RailBrush(0.05f) {}

    bool isFinished = false;  // it is leaving and ignores drags

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;
    void OnDrag(const Gesture& touch) override;

    void StartStage();
    void BeginPlay();
    void EndStage();

    Handle<Animator> anim;
    RoutineHandle arrival_;
    bool firstTup = true;  // the next drag hides the hint
};

class BrushFinal final : public RailBrush {
public:
    static constexpr const char* kLoop = "carWash_2_middle";
    static constexpr float kVolume = 0.4f;

    BrushFinal() : RailBrush(0.03f) {}

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDrag(const Gesture& touch) override;

    void StartStage();
    void SpinUp();
    void BeginPlay();
};

// The air blower. It starts at a tap, or by itself after a while, and ends the visit.
class Flow final : public Component, public PointerListener {
public:
    static Event<>& OnWashComplite();
    static Event<>& onRedy();    // it has arrived and waits for the tap
    static Event<>& onFinish();  // it was tapped

    void MoveAndStart();
    bool HasStarted() const { return _isActive; }

    void Describe(Schema& schema) override;

private:
    void OnPointerClick(const PointerEvent& click) override;

    void AwaitTap();
    void ActiveFlow();
    Routine HideFrow();
    void GoToTheRoad();

    Handle<ParticleEmitter> _wind;
    bool _isActive = false;
};

}  // namespace game
