#pragma once

#include "engine/physics/collider.h"
#include "game/game.h"

namespace game {

// A place on a segment for a pickup or a car.
class WayPoints final : public Component {
public:
    int CountPointRoad() const { return countPointRoad; }
    void Describe(Schema& schema) override { schema.Required("countPointRoad", countPointRoad, kCount); }

private:
    int countPointRoad = 0;  // its lane
};

// Puts two pickups and two cars on a segment. One that is drawn twice ends on its second place.
class ItemsCreator final : public Component {
public:
    // Frees all way points.
    void AddWayPoints();
    void ShowItems();
    void ShowCar();

    void Describe(Schema& schema) override;

private:
    void OnFirstFrame() override;

    std::vector<Handle<Object>> cars;
    std::vector<Handle<Object>> otherObject;  // the pickups
    std::vector<Handle<WayPoints>> allPointsOtherObjects, allPointsCars;
    std::vector<Handle<WayPoints>> currentPointsOtherObjects, currentPointsCurs;  // still free
};

// A stretch of the endless road: once it has fallen behind, it jumps ahead and is filled anew.
class RoadCreator final : public Component, public TriggerListener {
public:
    void OnTriggerEnter(Collider& other) override;
    void Describe(Schema& schema) override;

private:
    Handle<Collider> DestroyCollider;
    Handle<Object> newPosPoint;
    Handle<ItemsCreator> itemsCreator;
};

}  // namespace game
