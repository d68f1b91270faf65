/*
 * Plays the two finger hints for opening the tank, driven by station events. A ready car starts
 * the tapping finger, the finished close-up starts the circling one, and the tap on the flap or
 * the opened cap stops the one that is playing. Both are kept in fingerTutorial and loop for ever,
 * so it takes StopFingerTutorial to end them.
 */
#include "game/stations/refuel/hints.h"

#include "game/stations/refuel/game_manager.h"
#include "game/stations/refuel/tank_close_up.h"
#include "game/tutorial/gestures/standing_gestures.h"
#include "game/tutorial/stillness.h"

namespace game {
namespace {

using namespace Jov_Tutorials;

constexpr float kTwistAngle = 25;

}  // namespace

// The first one created stays the instance.
void Refill::TutorialManager::OnCreate() {
    if (!instance) instance = this;
}

void FingerRefill::Describe(Schema& schema) {
    schema.Required("gameManager", gameManager);
    schema.Required("FingerTwistPos", FingerTwistPos);
}

void FingerRefill::OnEnable() {
    Listen(Refill::Car::onCarRedy(), {this, &FingerRefill::PlayFingerTutorialTup});
    Listen(GasTank::onShowGas(), {this, &FingerRefill::PlatFingerTutorialTwist});
    Listen(TapOnCollider::OnTapTank(), {this, &FingerRefill::StopFingerTutorial});
    Listen(RotationCup::onCupOpen(), {this, &FingerRefill::StopFingerTutorial});
}

void FingerRefill::PlayFingerTutorialTup() {
    if (!isTupCap) StartRoutine(TapOnceStill());
}

// The camera's glide still ends when the car has stopped; a hand on the flap would ride with it.
Routine FingerRefill::TapOnceStill() {
    const Object& cap = gameManager->CurrentCar().Cap();
    co_await Stillness::UntilStill(cap);
    // The flap may have been tapped during the wait.
    if (isTupCap) co_return;
    fingerTutorial = &FingerTutorial::Of(Tap(cap, /*scaleWhileTap=*/false).SetLoops(Tween::kForever));
    fingerTutorial->Play();
}

void FingerRefill::PlatFingerTutorialTwist() {
    fingerTutorial =
        &FingerTutorial::Of(Twist(*FingerTwistPos, RotationType::ClockWise).SetLoops(Tween::kForever));
    fingerTutorial->GetFinger().SetEulerAngle({0, 0, kTwistAngle});
    fingerTutorial->Play();
}

// The flag is never cleared, so later cars bring no tapping hint. There is no finger to stop yet
// if the tap came before the hint.
void FingerRefill::StopFingerTutorial() {
    isTupCap = true;
    if (fingerTutorial) fingerTutorial->Stop();
}

}  // namespace game
