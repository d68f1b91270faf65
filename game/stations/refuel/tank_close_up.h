#pragma once

#include "engine/animation/tween.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"
#include "game/game.h"

namespace game {

// The close-up of the filler: it pops up when the flap is tapped and shrinks when the cap is off.
class GasTank final : public Component {
public:
    void ShowGasTank();
    void HideGasTank();

    void Describe(Schema& schema) override;

    static Event<>& onShowGas();  // it is in place

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void ShowIndicator();

    Handle<Object> _gasTank;
    Handle<UiImage> indicatorSlider;
};

// The fuel cap, which a finger unscrews by circling clockwise. It opens once in a scene.
class RotationCup final : public Component, public DragListener {
public:
    void Describe(Schema& schema) override;

    static Event<>& onCupOpen();

private:
    void OnFirstFrame() override;
    void OnDrag(const PointerEvent& event) override;
    void Turn();
    void StopRatchet();
    void Open();

    Handle<Object> capCenterPosition;
    Handle<Object> _movableTransform;  // turns with the finger
    Handle<Object> cap;
    Handle<UiImage> indicatorFilling;
    Handle<Object> indicator;

    float lastAngle = 125;
    int countToOpen = 0;       // clockwise drag steps so far
    bool isPlaysounds = true;  // the ratchet may start
    Tween rest_;               // runs out when the finger has stopped
};

}  // namespace game
