#pragma once

#include "engine/animation/animator.h"
#include "game/core/sprite_touch_handler.h"
#include "game/stations/shared/touch_masks.h"

// A hose to hold over the car. The station does not use it: it works where a scene binds it.
namespace game::CarWash {

// On the stream, whose animation calls it when the water starts and stops hitting.
class Water final : public Component {
public:
    void SetMask(Handle<MaskCarWash> value) { mask = std::move(value); }
    void StartPainting() { Switch(true); }
    void StopPainting() { Switch(false); }

    void Describe(Schema& schema) override;

private:
    void Switch(bool washing);

    Handle<MaskCarWash> mask;
};

class WaterController final : public SpriteTouchHandler {
public:
    void SetCleaningPosition(Handle<MaskCarWash> mask);
    void ShowTube();
    void HideTube();

    void DragStart() { StartFollowing(); }
    void DragStop() { StopFollowing(); }

    void Describe(Schema& schema) override;

    Event<> Washing;

private:
    void OnFirstFrame() override;
    void TouchStart(const Gesture& touch) override;
    void TouchUp(const Gesture& touch) override;

    void StopStream();
    void ShutOff();

    Handle<Animator> streamAnimator;
    Handle<Water> water;
    Handle<Object> invisiblePoint, visiblePoint, pointToPaint;
    Tween seq;
    bool activateTube = false;
};

}  // namespace game::CarWash
