/*
 * Describes the fields of the rain holder and the spawner, and throws a short-lived copy of a
 * template when the spawner's key is pressed.
 */
#include "game/stations/wash/truck_wash_extras.h"

#include "engine/input/input.h"
#include "engine/physics/body.h"

namespace game {
namespace {

constexpr float kForceStep = 100;
constexpr float kCopyLifeSeconds = 10;

}  // namespace

void RainController::Describe(Schema& schema) {
    schema.Optional("particles", particles);
    schema.Operation("ActiveRain", this, &RainController::ActiveRain);
}

void Spawn::Describe(Schema& schema) {
    schema.Optional("objectToSpawn", objectToSpawn);
    schema.Optional("spawnPoint", spawnPoint);
    schema.Optional("spawnKey", spawnKey);
}

void Spawn::OnUpdate() {
    // The template and the point are both optional; without either, the key does nothing.
    if (!objectToSpawn || !spawnPoint || !Input::KeyPressed(spawnKey)) return;
    Object& copy = objectToSpawn.Instantiate(nullptr, spawnPoint->Position());
    copy.SetAngle(0);
    // The y part is positive, so each copy goes up; after scaling it lies between 500 and 1500.
    const Vec3 push{Random::Range(-10, 10), Random::Range(5, 15), Random::Range(-10, 10)};
    copy.Require<Body>().AddForce(push * kForceStep);
    copy.Destroy(kCopyLifeSeconds);
}

}  // namespace game
