#pragma once

#include "engine/animation/skeleton.h"
#include "game/core/sprite_touch_handler.h"
#include "game/stations/tyres/hand_pump/step_gauge.h"

namespace game {

// The hand pump: first it is carried to the wheel, then each tap is a stroke.
class Pump final : public SpriteTouchHandler {
public:
    NESTED_ENUM(pumpState, drag, touch);

    void SetPumpPositionToPumping(Handle<Object> position);  // shows that marker, too
    void Reset();

    bool On() const { return on; }
    void SetOn(bool value) { on = value; }
    pumpState State() const { return state; }
    const Object& Target() const { return *pumpPositionToPumping; }
    game::Manometer& Manometer() const { return *manometer; }

    void Describe(Schema& schema) override;

    Event<> PumpOnPosition;
    Event<> FirstPush;

private:
    void OnFirstFrame() override;
    void TouchStart(const Gesture& gesture) override;
    void TouchUp(const Gesture& gesture) override;

    void Drop();
    void Settle();
    void Stroke();
    void EndStroke(const TrackEntry& entry);
    void GoBack();

    Handle<Skeleton> pump;
    Handle<game::Manometer> manometer;
    Vec3 front{0}, back{0};  // where it stands at each wheel
    float speed2 = 10;       // of the way back

    bool on = false;
    bool ready = false;  // for a stroke
    bool firstPush = false;
    pumpState state = pumpState::drag;
    Handle<Object> pumpPositionToPumping;
    Tween seq;        // the way back
    Tween settling_;  // the way to the wheel, which no touch interrupts
};

}  // namespace game
