#pragma once

#include "engine/animation/animator.h"
#include "engine/render/particle_emitter.h"
#include "game/core/sprite_touch_handler.h"
#include "game/stations/shared/mask_camera.h"

namespace game::Painting {

// The spray can. While held it follows the finger and runs its stream, whose animation lets the
// current mask stamp.
class SprayController final : public SpriteTouchHandler {
public:
    void ShowSpray();  // usable once it has slid in
    void HideSpray();
    void SetColorPaintStream(CarColor color);
    void SetMaskSpray(MaskCamera& mask);  // also ends the spraying under way

    bool IsReady() const { return activateSpray; }
    Vec2 Reach() const { return pointToPaint->Position() - Owner().Position(); }  // from the can to the paint

    void Describe(Schema& schema) override;

    Event<> Spraying;  // at each start

private:
    void TouchStart(const Gesture& gesture) override;
    void TouchUp(const Gesture& gesture) override;

    void StartSpraying();
    void StopSpraying();

    Handle<Animator> streamAnimator;
    Handle<SpriteRenderer> streamColor;
    SpriteRef redStream, yellowStream, greenStrem, orangeStream, purpleStream;
    Handle<SpriteRenderer> canPaint;  // these two take the paint's tint
    Handle<ParticleEmitter> mist;
    Handle<Spray> spray;
    Handle<Object> pointToPaint;
    Handle<Object> visiblePoint, invisiblePoint;
    bool activateSpray = false;
};

}  // namespace game::Painting

namespace game::RapairCar {
using Painting::SprayController;
}
