/*
 * Drives the player's car to the right and moves it between four lanes. A tap, a lane button or an
 * operation of ButtonController ends in StepUp or StepDown, which change the target posY and raise
 * a flag; the next running update turns the flag into a tween. The lane number is reported
 * separately, when the car's trigger enters a track collider, so drawing order follows the car and
 * not the request. A hit reported by OtherCar cuts the speed, which then recovers frame by frame.
 */
#include "game/stations/road/car_controller.h"

#include "engine/animation/tween.h"
#include "engine/input/input.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/ui/pointer_events.h"
#include "framework/audio/audio_controller.h"
#include "game/core/pointer.h"
#include "game/stations/road/button_controller.h"
#include "game/stations/road/other_car.h"
#include "game/stations/shared/sounds.h"

namespace game {
namespace {

constexpr const char* kServicedCarKey = "car";
constexpr const char* kSwerveSound = "upDownCar";
constexpr float kEngineVolume = 0.2f;
constexpr float kLaneChangeSeconds = 0.2f;
constexpr float kSpeedAfterHit = 3;
constexpr float kRecoveryPerFrame = 0.01f;

}  // namespace

bool Road::Extensions::IsPointerOverUIObject() {
    return PointerEvents::InterfaceAt(Input::PointerPosition()) != nullptr;
}

Event<int>& CarController::onChangePosY() {
    static Event<int> event;
    return event;
}

void CarController::Describe(Schema& schema) {
    schema.Optional("defaultSpeed", defaultSpeed);
    schema.Required("pointCenter", pointCenter);
    schema.Required("cars", cars);
    schema.Optional("spare_car", spare_car_);
    schema.Required("buttonController", buttonController);
    schema.Required("firstTrack", firstTrack);
    schema.Required("secondTrack", secondTrack);
    schema.Required("thirdTrack", thirdTrack);
    schema.Required("fourthTrack", fourthTrack);
}

// Finds the model whose name is stored under the "car" key and falls back to the spare one;
// without a spare nothing is shown. Models are only switched on here, so those in the list must
// start inactive or two would show at once.
void CarController::OnCreate() {
    const std::string serviced = Preferences::GetString(kServicedCarKey);
    const auto found = std::ranges::find_if(cars, [&](const auto& car) { return car->Name() == serviced; });
    const Handle<Object> model = found != cars.end() ? *found : spare_car_;
    if (model) model->SetActive(true);
}

void CarController::OnEnable() {
    Listen(OtherCar::onHitCar(), {this, &CarController::HitOtherCar});
}

void CarController::OnFirstFrame() {
    speed = defaultSpeed;
    // The target lane and the flags are static and outlive the scene, so without this a restarted
    // run would begin with the last run's values.
    posY = kLaneWidth;
    isUpMove = isDownMove = false;
}

void CarController::InitCar() {
    // Repeated calls leave the running loop as it is and don't layer a second one over it.
    if (Jov::AudioController::IsSoundPlaying(kEngineSound, Jov::StreamGroup::FX)) return;
    PlayLooped(kEngineSound, kEngineVolume);
}

void CarController::OnUpdate() {
    // Steps taken while the car is halted stay in posY and the flags, and are animated when it
    // runs again.
    if (buttonController->IsPause() || !isEnabled) return;
    // Taps come before ChangeLane, so a tap starts its tween in the same frame. Move changes x and
    // the tween changes y, so the two don't disturb each other.
    SteerByTap();
    Owner().Move({speed * Time::Delta(), 0});
    if (isUpMove || isDownMove) ChangeLane();
    if (speed < defaultSpeed) speed += kRecoveryPerFrame;
}

void CarController::SteerByTap() {
    // A release over the interface belongs to a button there and must not steer as well.
    if (!Input::PointerReleased() || Road::Extensions::IsPointerOverUIObject()) return;
    const float tap_y = PointerInWorld().y;
    if (tap_y > pointCenter->Position().y) {
        MoveUp();
    } else if (tap_y < pointCenter->Position().y) {
        MoveDown();
    }
}

// The tween goes to the final posY, so two steps in one frame become a single movement across both
// lanes.
void CarController::ChangeLane() {
    Tween::MoveY(Owner(), posY, kLaneChangeSeconds).Eased(Ease::OutBack);
    isUpMove = isDownMove = false;
}

void CarController::MoveUp() {
    Jov::AudioController::PlaySound(kSwerveSound);
    StepUp();
}

void CarController::MoveDown() {
    Jov::AudioController::PlaySound(kSwerveSound);
    StepDown();
}

// Sums of the lane width are exact in single precision, so the edge lanes compare equal.
void CarController::StepUp() {
    // The lanes lie at 1.6, 0.8, 0 and -0.8. From 0.8 a step up reaches 1.6, where this test
    // refuses the next one.
    if (posY > kLaneWidth) return;
    posY += kLaneWidth;
    isUpMove = true;
}

void CarController::StepDown() {
    // From 0 a step down reaches -0.8, the nearest lane, and there it ends.
    if (posY < 0) return;
    posY -= kLaneWidth;
    isDownMove = true;
}

// With the default speed of 8, recovery from 3 at 0.01 a frame takes about 500 running frames.
// Another hit starts it over.
void CarController::HitOtherCar() {
    speed = kSpeedAfterHit;
}

// The number comes from the place in the list, so entering thirdTrack reports 3. Other colliders
// report nothing.
void CarController::OnTriggerEnter(Collider& other) {
    int lane = 1;
    for (const auto& track : {firstTrack, secondTrack, thirdTrack, fourthTrack}) {
        if (track == &other) onChangePosY()(lane);
        ++lane;
    }
}

Event<CarController&>& CarSelector::OnCarSelected() {
    static Event<CarController&> event;
    return event;
}

}  // namespace game
