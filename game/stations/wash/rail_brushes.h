#pragma once

#include "engine/animation/animator.h"
#include "engine/input/gestures.h"
#include "engine/render/sprite_renderer.h"
#include "game/game.h"

namespace game {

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
    void OnDrag(const Gesture& touch) override;

    void StartStage();
    void SpinUp();
    void BeginPlay();
};

}  // namespace game
