#pragma once

#include "engine/animation/animator.h"
#include "game/core/car_info.h"
#include "game/core/sprite_touch_handler.h"
#include "game/stations/tuning/painting_texture.h"

namespace game {

// Passes on the calls of a spray stream's animation.
class SprayHelper final : public Component {
public:
    void StartPainting() { StatePaintingEvent(true); }
    void StopPainting() { StatePaintingEvent(false); }

    void Describe(Schema& schema) override;

    Event<bool> StatePaintingEvent;
};

}  // namespace game

namespace game::Tuning {

// The spray can. While it is held its stream drives a PaintingTexture; it stays where it is let go.
class SprayTuning final : public Component {
public:
    void ActiveSpray(CarColor color, PaintingTexture& texture);
    // Both do nothing before the first ActiveSpray.
    void Pause();
    void Resume();

    void PaintingOver();
    void HideSpray();    // flies to `startPosition`, which a scene that calls it must set
    void HideSpray_2();  // shrinks away

    void Describe(Schema& schema) override;

    Event<PaintingTexture&> PaintingOverEvent;
    Event<> FirstUsing;

private:
    void OnEnable() override;
    void OnUpdate() override;

    void OnTouched(SpriteTouchHandler&);
    void OnReleased(SpriteTouchHandler&);
    void OnStreamChanged(bool state) { painting = state; }
    void OnTexturePainted(PaintingTexture& texture);
    void StopSpraying();

    Handle<SpriteTouchHandler> handler;
    Handle<Animator> streamAnimator;
    Handle<SpriteRenderer> streamColor, sprayColor;
    Handle<SprayHelper> sprayHelper;
    Handle<Object> startPosition;
    Handle<Object> lightObj;  // marks the can until it is first touched

    Tween tweenLight, tween;
    Handle<PaintingTexture> currentPaintingTexture;
    bool activateSpray = false;  // touches count
    bool painting = false;
    bool firstUsing = true;
    std::optional<bool> pause;
};

}  // namespace game::Tuning
