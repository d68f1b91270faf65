/*
 * Starts the run by putting the car on the nearest lane, handing it to the lane buttons and
 * starting the timer, then moves the camera along. CameraFollow moves its own object in the late
 * update and keeps the height it finds, while Pump sets the main camera's height in the normal
 * update.
 */
#include "game/stations/road/road_game_controller.h"

#include "engine/render/camera.h"
#include "game/stations/road/timer.h"

namespace game {
namespace {

constexpr float kCameraY = -0.4f;
constexpr float kCameraZ = -10;

}  // namespace

void RoadGameController::Describe(Schema& schema) {
    schema.Required("car", car);
    schema.Required("buttons", buttons);
}

void RoadGameController::OnFirstFrame() {
    CarController::posY = CarController::kNearestLaneY;
    car->InitCar();
    car->isEnabled = true;
    car->Owner().SetPosition(Vec3(car->Owner().Position().x, CarController::posY, 0));
    for (const auto& button : buttons) button->Init(*car);
    // The handle is filled in Timer::OnCreate, so a timer must exist before this frame.
    Timer::instance->StartTimer();
}

void CameraFollow::Describe(Schema& schema) {
    schema.Required("target", target);
    schema.Optional("offset", offset);
}

void CameraFollow::OnFirstFrame() {
    // Static, so all followers share it: a view of size 5 gives a lead of 4.
    camXSmooth = Camera::Main()->size - 1;
}

void CameraFollow::OnLateUpdate() {
    Owner().SetPosition(Vec3(target->Position().x + camXSmooth + offset.x, Owner().Position().y, kCameraZ));
}

void Road::Pump::Describe(Schema& schema) {
    schema.Optional("list_ControlBtns", list_ControlBtns);
    schema.Operation("StartPump", this, &Pump::StartPump);
    schema.Operation("End", this, &Pump::End);
}

void Road::Pump::OnUpdate() {
    Object& camera = Camera::Main()->Owner();
    camera.SetPosition(Vec3(camera.Position().x, kCameraY, kCameraZ));
}

void Road::Pump::StartPump() {
    // A second call before End stops here, so the buttons are hidden once for each stop.
    if (std::exchange(is_pumping_, true)) return;
    for (const auto& button : list_ControlBtns) button->Hide();
}

void Road::Pump::End() {
    for (const auto& button : list_ControlBtns) button->Show();
    is_pumping_ = false;
}

}  // namespace game
