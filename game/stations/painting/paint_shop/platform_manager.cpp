/*
 * Moves the lift and the car on it together while a button of the control panel is held. A press
 * starts the Travel routine and a release stops it, while WayLeft decides whether it may start and
 * when it ends. Only a ride that reaches its limit plays the stopping sound and raises the event
 * for that end.
 */
#include "game/stations/painting/paint_shop/platform_manager.h"

#include "framework/audio/audio_controller.h"
#include "game/stations/shared/sounds.h"

namespace game::Painting {
namespace {

using Jov::AudioController;

constexpr const char* kMotor = "Platform";

}  // namespace

void PlatformManager::Describe(Schema& schema) {
    schema.Required("controlPanel", controlPanel);
    schema.Required("platform", platform);
    schema.Required("car", car);
    schema.Required("lowestPoint", lowestPoint);
    schema.Required("highestPoint", highestPoint);
    schema.Required("speed", speed, kUnitsASecond);
    schema.Operation("TurnOnPlatform", this, &PlatformManager::TurnOnPlatform);
}

void PlatformManager::OnEnable() {
    Listen(controlPanel->ButtonPress, {this, &PlatformManager::ButtonPress});
    Listen(controlPanel->ButtonUp, {this, &PlatformManager::ButtonUp});
}

void PlatformManager::ButtonPress(const std::string& s) {
    if (s != "up" && s != "down") return;
    const float direction = s == "up" ? 1 : -1;
    // At exactly 0 the routine still starts: it moves nothing but reports the end again. Past the
    // limit the press does nothing.
    if (WayLeft(direction) >= 0) PlatformMovement = StartRoutine(Travel(direction));
}

void PlatformManager::ButtonUp() {
    if (!PlatformMovement) return;
    AudioController::StopSound(kMotor);
    PlatformMovement->Stop();
}

float PlatformManager::WayLeft(float direction) const {
    const Object& limit = direction > 0 ? *highestPoint : *lowestPoint;
    // The factor makes the distance positive both ways: from y 2 down to a lowest point at 0 it is
    // (0 - 2) * -1 = 2.
    return (limit.Position().y - platform->Position().y) * direction;
}

Routine PlatformManager::Travel(float direction) {
    PlayLooped(kMotor);
    // The last step isn't clamped. With 0.02 left and a step of 0.05 the platform stops 0.03 past
    // the limit.
    while (WayLeft(direction) > 0) {
        const Vec2 step(0, direction * speed * Time::Delta());
        platform->Move(step);
        car->Move(step);
        co_await Wait::NextFrame();
    }
    AudioController::PlaySound("PlatformStop");
    AudioController::StopSound(kMotor);
    (direction > 0 ? PlatformHighestPosition : PlatformLowestPosition)();
}

}  // namespace game::Painting
