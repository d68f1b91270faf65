/*
 * Moves a slower car along the road until it is hit, meets the removing collider or the run ends.
 * Switching the object on prepares it with a new speed and a working collider, and SetLayer then
 * sorts it into its lane. A hit is announced through onHitCar, which slows the player's car.
 */
#include "game/stations/road/other_car.h"

#include "framework/audio/audio_controller.h"
#include "game/stations/road/button_controller.h"

namespace game {
namespace {

constexpr float kLowestSpeed = 0.7f;
constexpr float kHighestSpeed = 1;

}  // namespace

Event<>& OtherCar::onHitCar() {
    static Event<> event;
    return event;
}

void OtherCar::Describe(Schema& schema) {
    renderers_.Describe(schema);
    schema.Required("destroiColl", destroiColl);
    schema.Required("carCollider", carCollider);
    schema.Required("carAnimator", carAnimator);
    schema.Operation("HideCar", this, &OtherCar::HideCar);
}

void OtherCar::OnEnable() {
    // TakeHit switches the collider off, so a car that is used again needs it back to be hit or
    // removed.
    Owner().Require<BoxCollider>().SetEnabled(true);
    Listen(ButtonController::onGameOver(), {this, &OtherCar::GameOver});
    speed = Random::Range(kLowestSpeed, kHighestSpeed);
    carAnimator->SetEnabled(false);
}

// Call it after the object is switched on, because OnEnable turns the animator off again.
void OtherCar::SetLayer(int lane) {
    carAnimator->SetEnabled(true);
    renderers_.SetLayer(lane);
}

void OtherCar::OnUpdate() {
    if (!isGameOver) Owner().Move({speed * Time::Delta(), 0});
}

// The collider decides the outcome: one hides the car at once, the player's starts the hit
// reaction. Others, such as the lane tracks, are ignored.
void OtherCar::OnTriggerEnter(Collider& other) {
    if (destroiColl == &other) HideCar();
    if (carCollider == &other) TakeHit();
}

void OtherCar::TakeHit() {
    onHitCar()();
    carAnimator->SetTrigger("Hit");
    Jov::AudioController::PlaySound("bah");
    carAnimator->SetEnabled(true);
    // With the collider off, the same car can't be hit again during its reaction.
    Owner().Require<Collider>().SetEnabled(false);
}

}  // namespace game
