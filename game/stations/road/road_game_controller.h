#pragma once

#include "game/stations/road/car_controller.h"
#include "game/stations/road/lane_buttons.h"

namespace game {

// Starts the run. Its first frame must follow the car's.
class RoadGameController final : public Component {
public:
    void Describe(Schema& schema) override;

private:
    void OnFirstFrame() override;
    int ExecutionOrder() const override { return 1; }

    Handle<CarController> car;
    std::vector<Handle<CarUIButton>> buttons;
};

// Keeps the player's car in the left part of the picture.
class CameraFollow final : public Component {
public:
    void Describe(Schema& schema) override;

private:
    void OnFirstFrame() override;
    void OnLateUpdate() override;

    inline static float camXSmooth = 3;  // how far the camera is ahead of the car; nothing is smoothed
    Handle<Object> target;
    Vec2 offset{0};
};

namespace Road {

// Holds the camera at its height, and can take the lane buttons away for a stop at the roadside.
class Pump final : public Component {
public:
    void StartPump();
    void End();

    void Describe(Schema& schema) override;

private:
    void OnUpdate() override;

    std::vector<Handle<PanelAlignUI>> list_ControlBtns;
    bool is_pumping_ = false;
};

}  // namespace Road

}  // namespace game
