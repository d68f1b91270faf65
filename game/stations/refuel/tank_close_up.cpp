/*
 * Shows the filler in close-up and lets a finger unscrew its cap. A tap on the flap makes GasTank
 * grow and move into place, after which onShowGas is raised. RotationCup counts clockwise drag
 * steps, and the last one raises onCupOpen, which makes GasTank shrink again. The two classes are
 * linked through that static event and hold no handle to each other.
 */
#include "game/stations/refuel/tank_close_up.h"

#include "framework/audio/audio_controller.h"
#include "game/core/tap_handlers.h"

namespace game {
namespace {

constexpr float kPopSeconds = 0.7f;
constexpr Vec3 kCloseUpPosition{0.43f, 0.13f, 0};

constexpr int kStepsToOpen = 20;
constexpr float kDegreesPerSecond = -200;
constexpr float kGrowthPerStep = 0.0005f;
constexpr const char* kRatchet = "win_baggage";
constexpr float kRatchetVolume = 0.4f;
constexpr float kRestSeconds = 0.15f;

}  // namespace

// Created at the first call, so listeners and senders may come in any order, and shared by all
// instances.
Event<>& GasTank::onShowGas() {
    static Event<> event;
    return event;
}

void GasTank::Describe(Schema& schema) {
    schema.Required("_gasTank", _gasTank);
    schema.Required("indicatorSlider", indicatorSlider);
}

void GasTank::OnEnable() {
    Listen(TapOnCollider::OnTapTank(), {this, &GasTank::ShowGasTank});
    Listen(RotationCup::onCupOpen(), {this, &GasTank::HideGasTank});
}

void GasTank::OnFirstFrame() {
    _gasTank->SetLocalScale(0);
}

void GasTank::ShowGasTank() {
    Tween::Scale(*_gasTank, 1, kPopSeconds);
    Tween::Move(*_gasTank, kCloseUpPosition, kPopSeconds).OnComplete({this, &GasTank::ShowIndicator});
}

void GasTank::ShowIndicator() {
    indicatorSlider->Owner().SetActive(true);
    onShowGas()();
}

void GasTank::HideGasTank() {
    Tween::Scale(*_gasTank, 0, kPopSeconds);
}

Event<>& RotationCup::onCupOpen() {
    static Event<> event;
    return event;
}

void RotationCup::Describe(Schema& schema) {
    schema.Required("capCenterPosition", capCenterPosition);
    schema.Required("_movableTransform", _movableTransform);
    schema.Required("cap", cap);
    schema.Required("indicatorFilling", indicatorFilling);
    schema.Required("indicator", indicator);
}

void RotationCup::OnFirstFrame() {
    indicatorFilling->fill.amount = 0;
}

void RotationCup::OnDrag(const PointerEvent& event) {
    if (countToOpen >= kStepsToOpen) return;
    const float angle = AngleOf(Gestures::ToWorld(event.position) - Vec2(capCenterPosition->Position()));
    // A falling angle counts as one clockwise step, however small it is; the first is measured
    // against the initial 125.
    if (angle < lastAngle) {
        Turn();
    } else {
        StopRatchet();
    }
    if (countToOpen >= kStepsToOpen) Open();
    lastAngle = angle;
}

void RotationCup::Turn() {
    // The flag lets the sound start once for a run of steps; StopRatchet sets it again.
    if (std::exchange(isPlaysounds, false)) Jov::AudioController::PlaySound(kRatchet).Volume(kRatchetVolume);
    // A finger that rests sends no drag steps.
    rest_.Kill();
    rest_ = Tween::After(kRestSeconds, {this, &RotationCup::StopRatchet});

    // The turn follows the frame time, not the finger: 0.02 seconds give -4 degrees.
    const float degrees = Time::Delta() * kDegreesPerSecond;
    const Vec2 center = capCenterPosition->Position();
    _movableTransform->SetPosition(center + Rotated(Vec2(_movableTransform->Position()) - center, degrees));
    _movableTransform->Rotate(degrees);
    cap->SetLocalScale(cap->LocalScale() + kGrowthPerStep);
    // Without the cast the division would give 0 until the last step; 5 steps of 20 fill 0.25.
    indicatorFilling->fill.amount = static_cast<float>(++countToOpen) / kStepsToOpen;
}

void RotationCup::StopRatchet() {
    rest_.Kill();
    isPlaysounds = true;
    Jov::AudioController::StopSound(kRatchet);
}

// Runs once, since OnDrag returns early when the count is full.
void RotationCup::Open() {
    StopRatchet();
    indicator->SetActive(false);
    onCupOpen()();
    cap->SetActive(false);
}

}  // namespace game
