#include "game/stations/tuning/behaviours.h"

#include <span>

#include "engine/animation/tween.h"
#include "game/core/car_base.h"
#include "game/core/game_settings.h"

namespace game::Tuning {
namespace {

constexpr const char* kHeadlamp = "fara per";
constexpr const char* kTailLamp = "fara zad";
constexpr const char* kWindscreen = "vikno per";
constexpr const char* kRearWindow = "vikno zad";
constexpr const char* kFrame = "karkas";
constexpr const char* kHandle = "ruchka";
constexpr const char* kNothing = "";

constexpr float kDriveOffTimeScale = 0.6f;
constexpr float kWheelspinDegrees = 359.9f;
constexpr float kWheelspinSeconds = 0.5f;

// Fitting `detail` puts `attachment` on `slot`.
struct Swap {
    DetailType detail;
    const char* slot;
    const char* attachment;
};

constexpr Swap kCar1Body[]{
    {DetailType::trunk, CarBase::trunk, "Krulo zadne 2"}, {DetailType::trunk, kTailLamp, "fara zad 2"},
    {DetailType::hood, CarBase::hood, "Krulo verx 2"},    {DetailType::hood, kHeadlamp, "fara per 2"},
    {DetailType::roof, CarBase::roof, "dax 2"},           {DetailType::bottom, CarBase::bottom, "nuz 2"},
    {DetailType::door, CarBase::door, "Dveri 2"},         {DetailType::door, kHandle, kNothing},
};
constexpr Swap kCar1Windows[]{
    {DetailType::trunk, kRearWindow, "vikno zad 2"},
    {DetailType::roof, kWindscreen, "vikno per 2"},
    {DetailType::door, CarBase::window, "vikno bokove 2"},
};
constexpr Swap kCar2[]{
    {DetailType::trunk, CarBase::trunk, "Krulo zadneT"},
    {DetailType::hood, CarBase::hood, "Krulo verx T"},
    {DetailType::hood, kHeadlamp, kNothing},
    {DetailType::roof, CarBase::roof, "dax T"},
    {DetailType::roof, kWindscreen, "window F T"},
    {DetailType::bottom, CarBase::bottom, "nuz T"},
    {DetailType::door, CarBase::door, "Dveri T"},
    {DetailType::door, kHandle, kNothing},
    {DetailType::door, CarBase::window, "window T"},
};

void Fit(Skeleton& car, DetailType type, std::span<const Swap> swaps) {
    for (const Swap& swap : swaps) {
        if (swap.detail == type) car.SetAttachment(swap.slot, swap.attachment);
    }
}

void FitOnCar2(Skeleton& car, DetailType type, const Overlays& overlays) {
    Fit(car, type, kCar2);
    if (type != DetailType::trunk && overlays.contains(type)) overlays.at(type)->SetActive(true);
}

// The wheels are sprites of their own.
void HideWheels(Skeleton& car) {
    car.SetAttachment("peredne koleso", kNothing);
    car.SetAttachment("zadne koleso", kNothing);
}

void DressInStock(Skeleton& car) {
    for (const char* slot : CarBase::WholeDetails) car.SetAttachment(slot, slot);
    for (const char* slot : {kHeadlamp, kTailLamp, kWindscreen, CarBase::window, kFrame, kHandle})
        car.SetAttachment(slot, slot);
    car.SetAttachment(kStickerSlot, kNothing);
    HideWheels(car);
}

void DriveOff(Skeleton& car) {
    car.time_scale = kDriveOffTimeScale;
    car.SetAnimation(0, kDriveOffAnimation, false);
}

}  // namespace

void Car_1_RigBehaviour::Init() {
    DressInStock(*skeleton_);
    skeleton_->SetAttachment(kRearWindow, kRearWindow);
}

void Car_1_RigBehaviour::SetDetail(DetailType type) {
    Fit(*skeleton_, type, kCar1Body);
    Fit(*skeleton_, type, kCar1Windows);
    skeleton_->SetSlotColor(BodySlot(type), Color::White());
}

void Car_1_RigBehaviour::SpecialBehaviour() {
    DriveOff(*skeleton_);
}

void Car_2_RigBehaviour::Init() {
    DressInStock(*skeleton_);
}

void Car_2_RigBehaviour::SetDetail(DetailType type) {
    FitOnCar2(*skeleton_, type, dictOverlays);
    skeleton_->SetSlotColor(BodySlot(type), Color::White());
}

void Car_2_RigBehaviour::SpecialBehaviour() {
    DriveOff(*skeleton_);
    Tween::Spin(*back_disk_, kWheelspinDegrees, kWheelspinSeconds).Linear().Loops(Tween::kForever);
}

void ExampleBuilder::Init() {
    HideBrokenParts(*skeleton_);
    skeleton_->SetAttachment(kHandle, kNothing);
    for (const DetailType detail : level_->Details()) SetDetail(detail);

    const auto& color_dict = GameSettings::GetColorDict();
    for (const char* slot : CarBase::WholeDetails)
        skeleton_->SetSlotColor(slot, color_dict.at(ColorName(level_->Color())));
    for (const DetailType detail : level_->Details())
        skeleton_->SetSlotColor(BodySlot(detail), color_dict.at(ColorName(level_->NewColor())));
}

void Example_Car_1_SceletonInit::SetDetail(DetailType type) {
    Fit(*skeleton_, type, kCar1Body);
}

void Example_Car_2_SceletonInit::Init() {
    HideWheels(*skeleton_);
    ExampleBuilder::Init();
}

void Example_Car_2_SceletonInit::SetDetail(DetailType type) {
    FitOnCar2(*skeleton_, type, dictOverlays);
}

}  // namespace game::Tuning
