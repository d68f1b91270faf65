#pragma once

#include "engine/engine.h"

// Turns its object by a fixed angle every frame, also while the game is paused.
class EndlessRotation final : public engine::Component {
public:
    // Degrees a frame about each axis; in the plane only z shows.
    engine::Vec3 speed() const { return current_speed; }
    void SetSpeed(engine::Vec3 speed) { current_speed = speed; }

    void Describe(engine::Schema& schema) override { schema.Optional("current_speed", current_speed); }

private:
    void OnUpdate() override { Owner().Rotate(current_speed.z); }

    engine::Vec3 current_speed{0, 0, 1};
};
