/*
 * Dresses and animates the client through one skeleton, and walks its object along x with a tween
 * that reports the arrival.
 */
#include "game/core/driver.h"

#include "engine/animation/tween.h"

namespace game {
namespace {

// Some come more often than others.
constexpr std::array kSkins{"CatDaughter",   "DogSon",      "RaccoonSon", "PandaSon",
                            "PandaDaughter", "RaccoonSon",  "RaccoonSon", "PumaDaughter",
                            "PandaSon",      "PigDaughter", "PigSon"};
constexpr const char* kMouth = "Mouth";

}  // namespace

void Driver::Describe(Schema& schema) {
    schema.Required("skeletonAnimationDriver", skeletonAnimationDriver);
}

// RaccoonSon fills three of the eleven entries and PandaSon two, so an even pick gives them 3 and
// 2 chances in 11.
void Driver::AssignRandomDriver() {
    skeletonAnimationDriver->SetSkin(Random::Pick(kSkins));
}

void Driver::SadDriverInCar() {
    skeletonAnimationDriver->SetAttachment(kMouth, "SadCloseMouthMiddle");
}

void Driver::HappyDriverInCar() {
    skeletonAnimationDriver->SetAttachment(kMouth, "SmileCloseMouthBig");
}

void Driver::HandWaving() {
    SetAnim("Driver/Happy", false);
}

void Driver::TurnDriver(bool state) {
    skeletonAnimationDriver->flip_x = state;
}

void Driver::SetAnim(const std::string& name, bool loop) {
    skeletonAnimationDriver->SetAnimation(0, name, loop);
}

void Driver::AddAnim(const std::string& name, bool loop) {
    skeletonAnimationDriver->AddAnimation(0, name, loop);
}

float Driver::GetAnimLenght(const std::string& name) const {
    return skeletonAnimationDriver->Duration(name);
}

// `moveRight` only sets the facing; the direction of travel follows from position.x, so the two
// must agree. At speed 4, a walk of 12 units takes 3 seconds.
void Driver::MoveDriver(bool moveRight, float speed, Vec3 position, Complete complete,
                        const std::string& driverAnimation) {
    TurnDriver(!moveRight);
    SetAnim(driverAnimation, true);
    // Listeners of the event hear first, then the caller. The walking animation is still set to
    // loop at that point, so one of them has to change it.
    const auto arrive = [this, complete] {
        DriverFinishedMoving();
        complete();
    };
    Tween::MoveX(Owner(), position.x, speed).SpeedBased().Linear().OnComplete({this, arrive});
}

}  // namespace game
