/*
 * Gives cars and pickups sorting orders by lane, so that nearer lanes are drawn over farther ones.
 * The player's car is sorted again whenever CarController reports a lane; other cars and pickups
 * are sorted when their SetLayer is called.
 */
#include "game/stations/road/lane_order.h"

#include "game/stations/road/car_controller.h"

namespace game {
namespace {

// The lowest sorting order of each lane.
constexpr std::array<int, kLaneCount> kPickupOrders{2, 10, 19, 27};
// A car takes six orders from its base. Lane 1 uses 4 to 9, below the pickups of lane 2 at 10 and
// 11, whose cars begin at 12. Another layer in a car needs these gaps checked again.
constexpr std::array<int, kLaneCount> kCarOrders{4, 12, 21, 29};

bool IsLane(int lane) {
    return lane >= 1 && lane <= kLaneCount;
}

}  // namespace

void CarRenderers::SetLayer(int lane) const {
    if (!IsLane(lane)) return;
    int order = kCarOrders[lane - 1];
    // The order advances past an absent picture too, so the others keep their places: in lane 2
    // the body gets 14 with or without a shadow.
    for (const auto& renderer : {shadowsSprite, characterMesh, carMesh, headCharacter, maskCar}) {
        if (renderer) renderer->order = order;
        ++order;
    }
    // Wheels share the order after the mask, 9 in lane 1. The list may be empty, but its entries
    // are not tested and must be set.
    for (const auto& wheel : whelsSprite) wheel->order = order;
}

void CarRenderers::Describe(Schema& schema) {
    schema.Optional("shadowsSprite", shadowsSprite);
    schema.Optional("characterMesh", characterMesh);
    schema.Optional("carMesh", carMesh);
    schema.Optional("headCharacter", headCharacter);
    schema.Optional("maskCar", maskCar);
    schema.Optional("whelsSprite", whelsSprite);
}

void SetLayoutMainCar::OnEnable() {
    Listen(CarController::onChangePosY(), {this, &SetLayoutMainCar::SetLayer});
}

void SetLayoutObjectRoad::SetLayer(int lane) {
    if (!IsLane(lane)) return;
    shadows->order = kPickupOrders[lane - 1];
    coinsSprite->order = shadows->order + 1;
}

void SetLayoutObjectRoad::Describe(Schema& schema) {
    schema.Required("coinsSprite", coinsSprite);
    schema.Required("shadows", shadows);
}

}  // namespace game
