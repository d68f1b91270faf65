#pragma once

#include "engine/physics/collider.h"
#include "game/core/sprite_touch_handler.h"
#include "game/stations/refuel/fuel_type.h"

namespace game::Refill {

// The nozzle that the child drags to the tank. Once released it lies still until it is told to go back.
class PistolController final : public SpriteTouchHandler {
public:
    bool Working() const { return working; }
    void SetWorking(bool value) { working = value; }
    void TurnPistolBack();
    void SetRotation(float z) { Owner().SetLocalAngle(z); }

    void Describe(Schema& schema) override;

    FuelType type = FuelType::red;
    Event<PistolController&> TouchUpEvent;

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void TouchStart(const Gesture& gesture) override;
    void TouchUp(const Gesture& gesture) override;
    Routine FollowPointer();
    void ComeToRest();

    bool working = false;  // touches count
    Handle<Collider> col;
    RoutineHandle MovePistol;
    Tween seq;  // the flight back
};

}  // namespace game::Refill
