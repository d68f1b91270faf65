/*
 * Holds the movements and swaps that the cars of both shops share. DriveIn ends in Park; MoveAway
 * leads through DriveOut to ReturnToStart, which reports CarLeft. In between, MakeObjectToPaint
 * and ShowStandIn replace the skeleton for the spraying, and the mask's end comes back through
 * paintingEnd to the derived class.
 */
#include "game/stations/painting/shop_car.h"

#include "framework/audio/audio_controller.h"
#include "framework/core/coroutine_handler.h"

namespace game {
namespace {

constexpr float kEngineStartSeconds = 1.6f;

}  // namespace

Tween WalkDriver(Skeleton& driver, bool flipped, float local_x, float seconds) {
    driver.flip_x = flipped;
    driver.SetAnimation(0, "General/Walk", true);
    return Tween::MoveLocalX(driver.Owner(), local_x, seconds).Linear();
}

void ShopCar::Describe(Schema& schema) {
    CarBase::Describe(schema);
    schema.Required("differentCarType", differentCarType);
    schema.Required("prefObjectToPaint", prefObjectToPaint);
    schema.Optional("cloud", cloud);
    schema.Optional("colorsInfo", colorsInfo);
}

void ShopCar::ChooseModel(game::CarType model) {
    type = model;
    const auto info = std::ranges::find(differentCarType, model, [](auto& car) { return car->CarModel(); });
    // A model missing from the list leaves currentCarType as it was, null at first.
    // CarPainting::GetCar dereferences it straight afterwards, so the list needs an entry for each
    // model that can be drawn.
    if (info != differentCarType.end()) currentCarType = *info;
}

void ShopCar::DriveIn() {
    Jov::AudioController::PlaySound("GetCar");
    Tween::MoveLocalX(Owner(), parking->Position().x, Speed()).OnComplete({this, &ShopCar::Park});
}

void ShopCar::HideCloud() {
    cloud->HideCloud();
}

ObjectToPaint& ShopCar::MakeObjectToPaint(Vec3 position) {
    auto& made = prefObjectToPaint.Instantiate(nullptr, position).Require<ObjectToPaint>();
    made.Mask().SetCamera(Camera::Main());
    // The subscription lasts until the derived class removes it, as CarPainting does before it
    // makes its next body.
    made.Mask().CleaningEnd += {this, &ShopCar::paintingEnd};
    return made;
}

// The stand-in draws all of the car but its panels.
void ShopCar::ShowStandIn() {
    currentSkeletonCar->Owner().SetActive(false);
    currentCarType->PointToBorn().SetActive(true);
}

void ShopCar::paintingEnd() {
    Log::Info(std::to_string(++m_CountDetails));
    OnObjectPainted();
}

void ShopCar::ShowPaintedCar() {
    currentObjectToPaint->Owner().SetActive(false);
    currentCarType->PointToBorn().SetActive(false);
    currentSkeletonCar->Owner().SetActive(true);
    // Raised last, so that listeners find the finished car already on show.
    PaintingEndEvent();
}

void ShopCar::MoveAway() {
    Jov::AudioController::PlaySound("GetCar");
    // Gives the engine sound 1.6 seconds before the car begins to move.
    Jov::DelayedCallHandler::DelayedCall({this, &ShopCar::DriveOut}, kEngineStartSeconds);
}

void ShopCar::DriveOut() {
    BackOut();
    Tween::MoveLocalX(Owner(), finish->Position().x, Speed())
        .Linear()
        .OnComplete({this, &ShopCar::ReturnToStart});
}

void ShopCar::ReturnToStart() {
    // The car has to be back at its start before CarLeft, because the director may answer that by
    // calling the next car, which drives in with this same object.
    Owner().SetPosition(start->Position());
    CarLeft();
}

}  // namespace game
