#pragma once

#include "game/core/station_bases.h"
#include "game/stations/wash/dirty_cars.h"
#include "game/stations/wash/floor_cloth.h"

namespace game::CarWash {

// The car wash. For each client: scrub the dirt, watch the rinse, scrub the foam, admire the car.
class GameManager final : public GameManagerBase<GameManager> {
public:
    void Init() override;
    void MakeOrder() override;
    void CleaningMaskFinish(const std::string& state);
    void CarMoveAway() override { Init(); }
    void ControllerHandler(SpriteTouchHandler& obj) override;  // throws: there is no tray

    Handle<Car> CurrentCar() const { return currentCar; }

    void Describe(Schema& schema) override;

private:
    void OnCreate() override { instance = this; }
    void OnEnable() override;
    void OnFirstFrame() override;

    void CallNextClient();
    void BringTube();
    void Rinse();
    void TakeTubeAway();
    void StartFoamStage();
    Routine ShowOff();
    Tween MoveTube(const Object& point) const;

    std::vector<Handle<Car>> cars;
    std::vector<Handle<Object>> spotLights;
    Handle<FloorCloth> sponge;
    Handle<Object> tube;
    Handle<ParticleEmitter> water_1, water_2, water_3;
    Handle<Object> startPointTube, endPointTube;
    float speedTube = 10;  // units a second
    Handle<Car> currentCar;
    Tween tween;                                     // ends the dirt stage if the child does not
    std::optional<MaskCarWash::maskType> scrubbed_;  // the layer whose end is awaited
};

}  // namespace game::CarWash
