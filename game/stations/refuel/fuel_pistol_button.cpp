/*
 * Lets a finger carry a pistol from its slot to a target. A touch on it sets focus, drags move it,
 * and reaching the target starts a flight without waiting for the release; a release elsewhere
 * returns it. The flight held in seq blocks new touches, and its end leaves the pistol inactive
 * until it is enabled again.
 */
#include "game/stations/refuel/fuel_pistol_button.h"

#include "engine/render/camera.h"

namespace game {
namespace {

constexpr float kFlightSeconds = 0.5f;
constexpr float kFadeSeconds = 0.25f;

}  // namespace

void FuelPistolBtnController::Describe(Schema& schema) {
    schema.Required("pistol_coll", pistol_coll);
    schema.Optional("inactive_col", inactive_col);
    schema.Optional("z_pos", z_pos);
    schema.Optional("pannel_scale", pannel_scale);
}

void FuelPistolBtnController::OnEnable() {
    SetInteractible(true);
    // An earlier flight may have switched the target off.
    EnableColl(true);
    Listen(Gestures::TouchStart(), {this, &FuelPistolBtnController::TouchStart});
    Listen(Gestures::Drag(), {this, &FuelPistolBtnController::Drag});
    Listen(Gestures::TouchUp(), {this, &FuelPistolBtnController::TouchUp});
}

void FuelPistolBtnController::OnDisable() {
    seq.Kill();
}

void FuelPistolBtnController::SetInteractible(bool state) {
    interactible = state;
    focus = false;
    sr->color = state ? Color::White() : inactive_col;
}

void FuelPistolBtnController::TouchStart(const Gesture& gesture) {
    Log::Info(gesture.picked ? gesture.picked->Name() : "Null");
    if (gesture.picked != &Owner() || !interactible || seq) return;
    focus = true;
    Owner().SetLocalScale(1);
    Owner().SetAngle(0);
    MoveUnder(gesture);
}

void FuelPistolBtnController::Drag(const Gesture& gesture) {
    if (!focus) return;
    MoveUnder(gesture);
    if (!IsOverTarget()) return;
    focus = false;
    AnimatePistol();
}

void FuelPistolBtnController::TouchUp() {
    focus = false;
    if (seq) return;  // the drag has already sent it on its way
    // Focus is not asked for: a release without a drag merely puts the resting pistol back in its
    // slot.
    IsOverTarget() ? AnimatePistol() : BringPistolBack();
}

void FuelPistolBtnController::MoveUnder(const Gesture& gesture) {
    // With the camera at z -10 and z_pos 5 the pistol is held at z -5.
    const float depth = Gestures::ActiveCamera()->Owner().Position().z + z_pos;
    Owner().SetPosition(Vec3(gesture.WorldPosition(), depth));
}

bool FuelPistolBtnController::IsOverTarget() const {
    // A target that is switched off cannot be hit.
    return pistol_coll->IsRunning() && pistol_coll->Contains(Owner().Position());
}

void FuelPistolBtnController::AnimatePistol() {
    // The target goes off after the 0.5 seconds of flight, and Retire follows after 0.25 more of
    // fading.
    seq = Tween::Sequence()
              .Then(Tween::Move(Owner(), pistol_coll->Owner().Position(), kFlightSeconds))
              .Call({this, [this] { EnableColl(false); }})
              .Then(Tween::Fade(*sr, 0, kFadeSeconds))
              .OnComplete({this, &FuelPistolBtnController::Retire});
}

void FuelPistolBtnController::Retire() {
    BringPistolBack();
    // Sets a whole new colour, which also replaces the faded alpha; by then the pistol is back in
    // its slot.
    SetInteractible(false);
}

void FuelPistolBtnController::BringPistolBack() {
    Owner().SetLocalAngle(0);
    Owner().SetLocalPosition(Vec3(0));
    Owner().SetLocalScale(pannel_scale);
}

}  // namespace game
