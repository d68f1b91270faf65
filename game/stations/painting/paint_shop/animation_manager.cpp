#include "game/stations/painting/paint_shop/animation_manager.h"

namespace game::Painting {
namespace {

constexpr float kWalkDistance = 10;
constexpr float kWalkSeconds = 4;

Tween Walk(Skeleton& driver, bool flipped, float local_x) {
    driver.flip_x = flipped;
    driver.SetAnimation(0, "General/Walk", true);
    return Tween::MoveLocalX(driver.Owner(), local_x, kWalkSeconds).Linear();
}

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
    savePosition = driver.Owner().LocalPosition().x;
    Walk(driver, true, savePosition + kWalkDistance).OnComplete({this, [this] { DriverWalksAway(); }});
}

void AnimationManager::DriverBack(Skeleton& driver) {
    Walk(driver, false, savePosition)
        .OnComplete({this, [this] { DriverBackEvent(); }})
        .OnComplete({&driver, [&driver] { driver.SetAnimation(0, "Driver/HandWaveShort", false); }});
}

}  // namespace game::Painting
