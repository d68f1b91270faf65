#pragma once

#include "game/core/station_bases.h"
#include "game/stations/refuel/fuel_type.h"

namespace game {
namespace Refill {

class GameManager;

// Plays the car's and the driver's animations, walks the attendant through the job, and passes the
// skeletons' events on to the station.
class AnimationManager final : public AnimationManagerBase<AnimationManager> {
public:
    // The animations that others wait for or set.
    static constexpr const char* kCarStops = "Stopping";
    static constexpr const char* kDriverSits = "Driver/drive";
    static constexpr const char* kDriverCheers = "Driver/Happy";
    static constexpr const char* kPistolIntoTank = "Bompo&Giraffe/AssistantForCarUp";

    void CarMove() { Car->SetAnimation(0, "Riding", true); }
    void CarStop();
    void CarMakeOrder() { CarStop(); }
    void DriverHandWaveShort() { Driver->SetAnimation(0, kDriverCheers, false); }
    void OpenTank() { Car->SetAnimation(0, "TankOpening", false); }
    void CloseTank() { Car->SetAnimation(0, "TankClosing", false); }
    void WindowOpening() { Car->SetAnimation(0, "WindowOpening", false); }
    void WindowClosing() { Car->SetAnimation(0, "WindowClosing", false); }

    // The attendant fetches the pistol of that colour and holds it into the tank.
    void WorkerMakeJob(FuelType t);
    // The attendant hangs it up again and goes back to the start.
    void WorkerMoveBack();

    void OnStartAnim(const TrackEntry& entry) override { CurrentAnimationStart(entry); }
    void OnEndAnim(const TrackEntry& entry) override;

    void Describe(Schema& schema) override;

    Event<const TrackEntry&> CurrentAnimationStart, CurrentAnimationEnd;
    Event<> WorkerFinishJob;                    // the attendant leaves the pump for the start
    static Event<int, bool>& onChangePistol();  // a pistol's number, and whether it hangs on the pump

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    int ExecutionOrder() const override { return -1; }  // the director's first frame already needs Car

    void ReachForPump();
    void ExchangePistol();
    void WalkToCar();
    void WalkBackToPump();
    void WalkToStart();
    void Rest();

    Tween Walk(std::vector<Vec3> points);
    void Perform(const char* animation);
    const Object& PumpPoint(FuelType colour) const;

    Handle<GameManager> gameManager;
    Handle<Object> worker;
    float workerSpeed = 1;  // the seconds that every walk takes
    Handle<Skeleton> Worker, Car, Driver;
    std::vector<Handle<Skeleton>> animations;  // whose events are passed on
    Handle<Object> StartPoint, CarPoint;
    Handle<Object> GasStationPointBlue, GasStationPointRed, GasStationPointYellow, GasStationPointGreen;
    Handle<Object> hose;  // shown while a pistol is carried; may be none

    FuelType type = FuelType::red;
    Vec2 currentGasStationPoint{0};
    bool workerGoToCar = false;
};

}  // namespace Refill

// The four pistols that hang on the pump.
class FillingDispenser final : public Component {
public:
    // Numbers count from 1: blue, red, yellow, green.
    void HidePistol(int numberPistol, bool isShowPistol);

    void Describe(Schema& schema) override { schema.Required("pistols", pistols); }

private:
    void OnEnable() override;

    std::array<Handle<Object>, 4> pistols;
};

}  // namespace game
