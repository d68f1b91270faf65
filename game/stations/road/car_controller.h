#pragma once

#include "engine/input/gestures.h"
#include "engine/physics/collider.h"
#include "game/game.h"

namespace game {

class ButtonController;

namespace Road::Extensions {

bool IsPointerOverUIObject();

}  // namespace Road::Extensions

// The player's car. It drives to the right by itself; a tap above or below it changes the lane.
class CarController final : public Component, public TriggerListener {
public:
    static constexpr float kLaneWidth = 0.8f;
    static constexpr float kNearestLaneY = -kLaneWidth;
    static constexpr const char* kEngineSound = "car_SpeedUp_loop";

    // With the number of the lane that the car has reached.
    static Event<int>& onChangePosY();

    void InitCar();
    void MoveUp();
    void MoveDown();
    // The same without the sound.
    static void StepUp();
    static void StepDown();
    void HitOtherCar();

    void OnTriggerEnter(Collider& other) override;
    void Describe(Schema& schema) override;

    inline static float posY = kLaneWidth;  // of the lane that the car is heading for
    bool isEnabled = false;
    float speed = 8;
    float defaultSpeed = 8;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

    void SteerByTap();
    void ChangeLane();

    // A step waits to be animated.
    inline static bool isUpMove = false;
    inline static bool isDownMove = false;

    Handle<Object> pointCenter;
    std::vector<Handle<Object>> cars;  // named as the stations name their vehicles
    Handle<Object> spare_car_;         // for when none of them was serviced
    Handle<ButtonController> buttonController;
    Handle<Collider> firstTrack, secondTrack, thirdTrack, fourthTrack;
};

// Reports a press on the player's car.
class CarSelector final : public Component, public PressListener {
public:
    static Event<CarController&>& OnCarSelected();

    void OnPress() override { OnCarSelected()(*carController); }

private:
    void OnCreate() override { carController = &Owner().Require<CarController>(); }

    Handle<CarController> carController;
};

}  // namespace game
