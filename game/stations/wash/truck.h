#pragma once

#include "game/core/car_info.h"

namespace game {

// Shows one of the scene's trucks, at random, and tells the road game its name.
class TruckWash final : public Component {
public:
    void Describe(Schema& schema) override { schema.Required("cars", cars); }

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    std::vector<Handle<Object>> cars;  // all inactive
    Handle<Object> currentCar;
};

// The mud of one truck. It melts away under the foam.
class DirtWash final : public Component {
public:
    void SaveDirt();  // nothing reads it back

    void Describe(Schema& schema) override;

private:
    void OnEnable() override;
    void OnFirstFrame() override;

    void DeActiveDirt();
    void GoOut();

    std::vector<Handle<Object>> StagesDirt;  // three or more sprites, each with two more as children
    TruckType truckType = TruckType::Redpic;
    int _stage = 2;          // the topmost layer that shows
    std::string _truckName;  // the preference's key
};

}  // namespace game
