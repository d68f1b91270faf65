#include "game/stations/tuning/car.h"

#include <numbers>

#include "engine/animation/tween.h"

namespace game::Tuning {
namespace {

constexpr float kSecondsBetweenGlows = 0.7f;

void StopAndPlay(ParticleEmitter& effect) {
    effect.Stop();
    effect.Play();
}

}  // namespace

void Car::Describe(Schema& schema) {
    CarBase::Describe(schema);
    schema.Required("id", id);
    schema.Required("trunkPosition", dictPositionDetails[DetailType::trunk]);
    schema.Required("hoodPosition", dictPositionDetails[DetailType::hood]);
    schema.Required("roofPosition", dictPositionDetails[DetailType::roof]);
    schema.Required("bottomPosition", dictPositionDetails[DetailType::bottom]);
    schema.Required("doorPosition", dictPositionDetails[DetailType::door]);
    schema.Required("mask", mask);
    schema.Required("frontWheel", frontWheel);
    schema.Required("backWheel", backWheel);
    schema.Required("aerographyPosition", aerographyPosition);
    wheels.Describe(schema);
    schema.Required("startWheel_front", startWheel_front);
    schema.Required("startWheel_back", startWheel_back);
    schema.Optional("smokes", smokes);
    schema.Required("exhaust", exhaust);
    schema.Optional("glows", glows);
    schema.Optional("trayTires", trayTires);
    schema.Required("glare", glare);
    schema.Optional("overlays", overlays);
    schema.Required("drivers", drivers);
}

void Car::OnFirstFrame() {
    if (carTransform) carTransform->SetPosition(start->Position());
}

void Car::Init() {
    driver = Random::Pick(drivers);
    driver->Owner().SetActive(true);
    Car_Behaviour = MakeBehaviour();
    Car_Behaviour->Init();
    carAnimation->ended += {this, &Car::OnAnimationEnded};
    mask->CreateNewTexture();
}

std::unique_ptr<IBehaviour> Car::MakeBehaviour() const {
    if (id == kFirstModel) return std::make_unique<Car_1_RigBehaviour>(*carAnimation);
    return std::make_unique<Car_2_RigBehaviour>(*carAnimation, ByDetail(overlays),
                                                wheels.backWheelDisk->Owner());
}

void Car::MoveCar(const Object& target, float speed, bool setSpeedBased, Ease ease, Complete complete) {
    SetAnimation("Riding", true);
    const Tween drive =
        Tween::MoveX(Owner(), target.Position().x, speed).SpeedBased(setSpeedBased).Eased(ease);
    if (complete) drive.OnComplete(complete);
}

void Car::RotateWheel(const Object& target, float speed, Ease ease, float coefficient) {
    constexpr float circumference = std::numbers::pi_v<float> * diameter / 100;
    const float turns = Distance(Owner().Position(), target.Position()) / circumference * coefficient;
    for (const auto& wheel : {startWheel_front, startWheel_back})
        Tween::Spin(*wheel, turns * 360, speed).Eased(ease);
}

void Car::SetNewWheel(const std::string& wheelPosition, const std::string& wheelId) {
    if (!wheels.Fit(wheelPosition, wheelId)) return;
    (wheelPosition == kFront ? startWheel_front : startWheel_back)->SetActive(false);
}

void Car::Finalization() {
    StopAndPlay(*exhaust);
    for (const auto& mark : trayTires) mark->SetActive(true);
    StartRoutine(ShowGlows());
}

Routine Car::ShowGlows() {
    for (const auto& glow : glows) {
        co_await Wait::Seconds(kSecondsBetweenGlows);
        glow->SetActive(true);
    }
}

void Car::MoveAway() {
    for (const auto& smoke : smokes) StopAndPlay(*smoke);
    Car_Behaviour->SpecialBehaviour();
}

void Car::OnAnimationEnded(const TrackEntry& entry) {
    if (entry.Name() == kDriveOffAnimation) CarLeft();
}

}  // namespace game::Tuning
