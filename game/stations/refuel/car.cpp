/*
 * Runs one client's visit: the car drives in and stops, offers its flap, orders once the cap is
 * off, and later drives away and returns to its start. GetCar and MoveAway are called from
 * outside; the steps between follow from taps, tweens and the clip ends that AnimationManager
 * passes on.
 */
#include "game/stations/refuel/car.h"

#include "framework/audio/audio_controller.h"
#include "framework/core/utils.h"
#include "game/stations/refuel/animation_manager.h"
#include "game/stations/refuel/tank_close_up.h"

namespace game::Refill {
namespace {

constexpr float kDriveOffSeconds = 2;

}  // namespace

Event<>& Car::onCarRedy() {
    static Event<> event;
    return event;
}

void Car::Describe(Schema& schema) {
    CarBase::Describe(schema);
    schema.Required("fuelCountMin", fuelCountMin, kCount);
    schema.Required("fuelCountMax", fuelCountMax, kCount);
    schema.Required("cap", cap);
    schema.Required("capCol", capCol);
    schema.Required("cupOpen", cupOpen);
    schema.Required("smoke", smoke);
    schema.Required("posWorker", posWorker);
    schema.Required("posesWorker", posesWorker);
    schema.Required("pistolHelper", pistolHelper);
    schema.Required("Tank", Tank);
}

void Car::OnFirstFrame() {
    RotationCup::onCupOpen() += {this, &Car::MakeOrder};
    TapOnCollider::OnTapTank() += {this, &Car::HideCap};
    AnimationManager::Instance()->CurrentAnimationEnd += {this, &Car::AnimationEnd};
}

void Car::GetCar() {
    Jov::AudioController::PlaySound("GetCar");
    AnimationManager::Instance()->CarMove();
    posWorker->SetPosition(posesWorker->Position());
    Tween::MoveLocalX(Owner(), parking->Position().x, Speed()).OnComplete({this, &Car::StopAtPump});
}

void Car::StopAtPump() {
    ShowCap();
    smoke->SetActive(false);
    // The end of the stopping clip comes back through AnimationEnd, which then raises onCarRedy.
    AnimationManager::Instance()->CarStop();
}

void Car::ShowCap() {
    pistolHelper->SetPosition(cap->Position());
    capCol->SetActive(true);
}

void Car::HideCap() {
    capCol->SetActive(false);
    cupOpen->SetActive(true);
}

void Car::MakeOrder() {
    const auto type = Jov::Utils::GetRandomEnum<FuelType>();
    // With limits of 2 and 5 the amount is 2, 3 or 4.
    OrderEvent(type, Random::Range(fuelCountMin, fuelCountMax));
}

void Car::MoveAway() {
    // The car itself starts in DriveOff, when the cheer clip ends.
    AnimationManager::Instance()->DriverHandWaveShort();
}

void Car::AnimationEnd(const TrackEntry& entry) {
    if (entry.Name() == AnimationManager::kCarStops) onCarRedy()();
    if (entry.Name() == AnimationManager::kDriverCheers) DriveOff();
}

void Car::DriveOff() {
    Jov::AudioController::PlaySound("GetCar");
    AnimationManager::Instance()->CarMove();
    // CarMove sets the car's skeleton alone, so the driver has to be put back to sitting after the
    // cheer.
    driver->SetAnim(AnimationManager::kDriverSits, true);
    cupOpen->SetActive(false);
    Tween::MoveLocalX(Owner(), finish->Position().x, kDriveOffSeconds)
        .Eased(Ease::InQuad)
        .OnComplete({this, &Car::Vanish});
}

void Car::Vanish() {
    smoke->SetActive(true);
    Owner().SetActive(false);
    // Comes before CarLeft, whose listener GameManager::NewCar may send the car in again at once.
    Owner().SetPosition(start->Position());
    CarLeft();
}

}  // namespace game::Refill
