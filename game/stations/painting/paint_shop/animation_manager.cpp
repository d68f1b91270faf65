/*
 * Plays the car's driving animations and walks the driver off and back, raising an event at the
 * end of each walk. Riding must come first, because it stores the car that RidingBack and
 * DriverMoveAway use, and DriverMoveAway must precede DriverBack, which returns to the place it
 * saved.
 */
#include "game/stations/painting/paint_shop/animation_manager.h"

#include "game/stations/painting/shop_car.h"

namespace game::Painting {
namespace {

constexpr float kWalkDistance = 10;
constexpr float kWalkSeconds = 4;

}  // namespace

void AnimationManager::OnCreate() {
    if (!instance) instance = this;
}

void AnimationManager::Riding(Skeleton& skeleton) {
    skeleton.Owner().SetActive(true);
    skeleton.ended += {this, &AnimationManager::OnEndAnim};
    car = &skeleton;
    skeleton.SetAnimation(0, "Riding", true);
}

void AnimationManager::OnEndAnim(const TrackEntry& entry) {
    if (entry.Name() != "Riding") return;
    Log::Info("end anim riding");
    // Riding subscribes on every call, so without this a car that rides in again would be listened
    // to twice.
    car->ended -= {this, &AnimationManager::OnEndAnim};
}

void AnimationManager::StopCar(Skeleton& skeleton) {
    skeleton.SetAnimation(0, "Stoping", true);
}

void AnimationManager::RidingBack() {
    car->SetAnimation(0, "RidingBack", true);
}

void AnimationManager::DriverMoveAway(Skeleton& driver) {
    car->SetAnimation(0, "Idle", false);
    // From a seat at 1.5 he walks to 11.5, and DriverBack brings him to 1.5 again.
    savePosition = driver.Owner().LocalPosition().x;
    const Action gone{this, [this] { DriverWalksAway(); }};
    WalkDriver(driver, true, savePosition + kWalkDistance, kWalkSeconds).OnComplete(gone);
}

void AnimationManager::DriverBack(Skeleton& driver) {
    WalkDriver(driver, false, savePosition, kWalkSeconds)
        .OnComplete({this, [this] { DriverBackEvent(); }})
        .OnComplete({&driver, [&driver] { driver.SetAnimation(0, "Driver/HandWaveShort", false); }});
}

}  // namespace game::Painting
