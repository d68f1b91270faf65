/*
 * Fills a road segment with randomly drawn pickups and cars, and does so again when the segment
 * jumps ahead. RoadCreator moves the segment, then has ItemsCreator refill the lists of free
 * points, from which Scatter takes two for each kind. An object that is not drawn stays as it was.
 */
#include "game/stations/road/segments.h"

#include "game/stations/road/lane_order.h"
#include "game/stations/road/other_car.h"

namespace game {
namespace {

constexpr int kPlacingsPerPass = 2;

// `Sorter` is the component that sorts such an object into its lane.
template <class Sorter>
void Scatter(const std::vector<Handle<Object>>& objects, std::vector<Handle<WayPoints>>& free_points) {
    for (int placing = 0; placing < kPlacingsPerPass; ++placing) {
        // For an empty list at() throws, which is why ShowCar checks first.
        const int randomDigit = Random::Range(0, static_cast<int>(objects.size()));
        Object& object = *objects.at(randomDigit);
        object.SetActive(true);
        const Handle<WayPoints> point = Random::Pick(free_points);
        object.SetPosition(Vec3(Vec2(point->Owner().Position()), 0));
        object.Require<Sorter>().SetLayer(point->CountPointRoad());
        // The next placing must find another point, so a pass needs two free ones. An object drawn
        // twice uses up both.
        std::erase(free_points, point);
    }
}

}  // namespace

void ItemsCreator::Describe(Schema& schema) {
    schema.Optional("cars", cars);
    schema.Required("otherObject", otherObject);
    schema.Required("allPointsOtherObjects", allPointsOtherObjects);
    schema.Optional("allPointsCars", allPointsCars);
}

void ItemsCreator::OnFirstFrame() {
    AddWayPoints();
    ShowItems();
    ShowCar();
}

void ItemsCreator::AddWayPoints() {
    // Copies, since Scatter erases from them and the next pass needs the full lists again.
    currentPointsOtherObjects = allPointsOtherObjects;
    currentPointsCurs = allPointsCars;
}

void ItemsCreator::ShowItems() {
    Scatter<SetLayoutObjectRoad>(otherObject, currentPointsOtherObjects);
}

void ItemsCreator::ShowCar() {
    if (!cars.empty()) Scatter<OtherCar>(cars, currentPointsCurs);
}

void RoadCreator::Describe(Schema& schema) {
    schema.Required("DestroyCollider", DestroyCollider);
    schema.Required("newPosPoint", newPosPoint);
    schema.Optional("itemsCreator", itemsCreator);
}

void RoadCreator::OnTriggerEnter(Collider& other) {
    if (DestroyCollider != &other) return;
    // Comes before the refill because Scatter reads the points' positions as they are at that
    // moment.
    Owner().SetPosition(newPosPoint->Position());
    if (!itemsCreator) return;
    itemsCreator->AddWayPoints();
    itemsCreator->ShowCar();
    itemsCreator->ShowItems();
}

}  // namespace game
