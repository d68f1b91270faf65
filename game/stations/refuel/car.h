#pragma once

#include "game/core/car_base.h"
#include "game/core/tap_handlers.h"
#include "game/stations/refuel/fuel_type.h"

namespace game::Refill {

// The fuel station's client. It starts where the scene puts it, and its `speed` is the seconds that
// the drive in takes. A tap on any collider below it opens the flap, so `capCol` is its only one.
class Car final : public CarBase, public TapOnCollider::Tank {
public:
    using CarBase::GetCar;
    using CarBase::MoveAway;

    void GetCar() override;
    void MakeOrder() override;  // when the cap has come off
    void MoveAway() override;   // the driver cheers first

    void ShowCap();  // offers the closed flap
    void HideCap();  // opens it
    Object& Cap() const { return *cap; }
    void SetCap(Handle<Object> value) { cap = std::move(value); }

    void Describe(Schema& schema) override;

    Handle<Object> Tank;              // where the pistol is to be dropped
    Event<FuelType, int> OrderEvent;  // colour and amount
    static Event<>& onCarRedy();      // it has come to rest at the pump

private:
    void OnFirstFrame() override;
    void StopAtPump();
    void AnimationEnd(const TrackEntry& entry);
    void DriveOff();
    void Vanish();

    int fuelCountMin = 1, fuelCountMax = 1;  // the maximum is never ordered
    Handle<Object> cap;
    Handle<Object> capCol;   // the closed flap's touch area
    Handle<Object> cupOpen;  // the open flap
    Handle<Object> smoke;
    Handle<Object> posWorker, posesWorker;  // the attendant's goal, and where this car wants it
    Handle<Object> pistolHelper;            // is put on the cap
};

}  // namespace game::Refill
