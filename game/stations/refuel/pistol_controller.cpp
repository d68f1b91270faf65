/*
 * Lets a finger drag the pistol and flies it back to its rest place. A touch counts while working
 * is set and no flight is under way; it turns the collider off and starts FollowPointer. The
 * release raises TouchUpEvent and stops the following. The collider stays off until a flight
 * started by TurnPistolBack has ended.
 */
#include "game/stations/refuel/pistol_controller.h"

namespace game::Refill {
namespace {

constexpr float kRestAngle = 270;
constexpr float kHeldAngle = 310;
constexpr float kHeldDepth = -2;
constexpr float kTurnBackSeconds = 0.1f;

}  // namespace

void PistolController::Describe(Schema& schema) {
    SpriteTouchHandler::Describe(schema);
    schema.Required("type", type);
}

void PistolController::OnEnable() {
    SpriteTouchHandler::OnEnable();
    SetRotation(kRestAngle);
}

// In place of the base's: this rest place is a local one.
void PistolController::OnFirstFrame() {
    col = &Owner().Require<Collider>();
    startPosition = Owner().LocalPosition();
}

void PistolController::TouchStart(const Gesture& gesture) {
    if (!IsPicked(gesture) || !working || seq.IsPlaying()) return;
    col->SetEnabled(false);
    SetRotation(kHeldAngle);
    MovePistol = StartRoutine(FollowPointer());
}

// Has no end of its own; TouchUp stops it.
Routine PistolController::FollowPointer() {
    for (;;) {
        Owner().SetPosition(Vec3(PointerInWorld(), kHeldDepth));
        co_await Wait::NextFrame();
    }
}

void PistolController::TouchUp(const Gesture& gesture) {
    if (!IsPicked(gesture) || !working) return;
    TouchUpEvent(*this);
    MovePistol.Stop();
}

void PistolController::TurnPistolBack() {
    // The flight keeps one average speed over any distance: 6 units at speed 12 take 0.5 seconds.
    const float seconds = Distance(Owner().LocalPosition(), startPosition) / speed;
    seq = Tween::Sequence()
              .Then(Tween::Rotate(Owner(), kRestAngle, kTurnBackSeconds))
              .Then(Tween::MoveLocal(Owner(), startPosition, seconds))
              .OnComplete({this, &PistolController::ComeToRest});
}

void PistolController::ComeToRest() {
    col->SetEnabled(true);
    Owner().SetLocalPosition(startPosition);
}

}  // namespace game::Refill
