/*
 * Moves a client's car through its visit with two tweens, whose completions carry the sequence on.
 * The shorter GetCar and MoveAway overloads fill in the usual animations and call the longest one,
 * which starts the engine and the drive. The remaining methods dress the skeleton: skin,
 * attachments, animation and the tint of its slots.
 */
#include "game/core/car_base.h"

#include "engine/animation/tween.h"
#include "framework/audio/audio_controller.h"
#include "game/core/game_settings.h"

namespace game {
namespace {

constexpr const char* kRiding = "Riding";
constexpr const char* kStopping = "Stopping";
constexpr int kModels = 2;
// Seconds where a station drives in by time, else units a second: either way a drive of the scenes'
// lengths, up to 30 units, lasts between a frame and a minute.
constexpr Range kDrive{0.5, 60};

}  // namespace

void CarBase::Describe(Schema& schema) {
    schema.Optional("carTransform", carTransform);
    schema.Optional("carAnimation", carAnimation);
    schema.Optional("driver", driver);
    schema.Optional("start", start);
    schema.Optional("finish", finish);
    schema.Optional("parking", parking);
    schema.Optional("speed", speed, kDrive);
    schema.Optional("color", color);
    schema.Operation("wheelSpeed", this, &CarBase::wheelSpeed);
}

// A missing car or driver is only logged, but `start` has to be set wherever carTransform is.
void CarBase::OnFirstFrame() {
    if (carTransform) {
        carTransform->SetPosition(start->Position());
    } else {
        Log::Info("CarTaransform is null!");
    }
    if (driver) {
        driver->AssignRandomDriver();
    } else {
        Log::Info("Driver is null!");
    }
}

// Goes straight to the longest overload, so overriding the bool one does not change this call.
void CarBase::GetCar() {
    GetCar(kRiding, kStopping, true);
}

void CarBase::GetCar(bool setSpeedBased) {
    GetCar(kRiding, kStopping, setSpeedBased);
}

void CarBase::GetCar(const std::string& ridingType, const std::string& stoppingType, bool setSpeedBased) {
    StartEngine(ridingType);
    // With a speed of 6, a drive of 15 units takes 2.5 seconds when speed-based, and 6 seconds
    // whatever the distance when not. The completion holds its own copy of stoppingType, since the
    // caller's string may be gone by the time the car arrives.
    Tween::MoveLocalX(*carTransform, parking->Position().x, speed)
        .SpeedBased(setSpeedBased)
        .OnComplete({this, [this, stoppingType] { Park(stoppingType); }});
}

void CarBase::Park(const std::string& stoppingType) {
    SetAnimation(stoppingType, false);
    MakeOrder();
}

// The one place in this class that raises Order. Being virtual, it lets a subclass do something
// else on parking; an override that still wants the event has to raise it.
void CarBase::MakeOrder() {
    Order();
}

void CarBase::MoveAway() {
    MoveAway(kRiding, nullptr);
}

// Unlike GetCar, this drive is speed-based in every case.
void CarBase::MoveAway(const std::string& ridingType, Сompletion method) {
    StartEngine(ridingType);
    Tween::MoveLocalX(*carTransform, finish->Position().x, speed)
        .SpeedBased()
        .OnComplete({this, [this, method] { ReturnToStart(method); }});
}

// The order matters to listeners: `method` runs while the car is still at the finish, whereas
// CarLeft is raised once it is back at the start.
void CarBase::ReturnToStart(const Action& method) {
    method();
    carTransform->SetPosition(start->Position());
    CarLeft();
}

// Arriving and leaving share this, so the "GetCar" sound plays for both.
void CarBase::StartEngine(const std::string& ridingType) {
    Jov::AudioController::PlaySound("GetCar");
    SetAnimation(ridingType, true);
}

void CarBase::AssignRandomCar() {
    const int model = Random::Range(1, kModels + 1);
    const auto paint = static_cast<CarColor>(Random::Range(0, static_cast<int>(CarColor::Purple)));
    // Model 1 in Red asks for the skin "Car1Red", so the skeleton's skins must follow this
    // pattern.
    carAnimation->SetSkin(fmt::format("Car{}{}", model, NameOf(paint)));
}

void CarBase::SetAttachment(const std::string& str_1, const std::string& str_2) {
    carAnimation->SetAttachment(str_1, str_2);
}

void CarBase::SetAnimation(const std::string& animationName, bool loop) {
    carAnimation->SetAnimation(0, animationName, loop);
}

void CarBase::ResetAnimation() {
    carAnimation->ClearTrack(0);
}

void CarBase::wheelSpeed(float value) {
    carAnimation->time_scale = value;
    Log::Info(fmt::format("{}", value));
}

void CarBase::SetColor(const std::string& colorName) {
    for (const char* slot : WholeDetails) {
        // Skeletons may lack some of the panels; those slots are skipped. The broken panels and
        // the window are not in the list and keep their tint.
        if (carAnimation->HasSlot(slot)) SetDetailColor(slot, colorName);
    }
}

void CarBase::SetDetailColor(const std::string& slot, Color tint) {
    carAnimation->SetSlotColor(slot, tint);
}

void CarBase::SetDetailColor(const std::string& slot, const std::string& colorName) {
    const auto& color_dict = GameSettings::GetColorDict();
    const auto found = color_dict.find(colorName);
    if (found != color_dict.end()) SetDetailColor(slot, found->second);
}

}  // namespace game
