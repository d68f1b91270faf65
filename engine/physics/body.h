#pragma once

#include "engine/core/component.h"

namespace engine {

// Lets forces move and turn its object. Bodies never collide, and triggers need none.
class Body final : public Component {
public:
    // Each acts for the next physics step only.
    void AddForce(Vec3 force) { force_ += force; }
    void AddTorque(float torque) { torque_ += torque; }

    void Describe(Schema& schema) override;
    void Advance(float seconds);  // for the physics step

    float mass = 1;
    float inertia = 1;
    float gravity_scale = 1;
    float turn_drag = 0.05f;
    Vec3 velocity{0};
    float turn_speed = 0;  // degrees a second, counter-clockwise

private:
    void OnEnable() override;
    void OnDisable() override;

    Vec3 force_{0};
    float torque_ = 0;
};

}  // namespace engine
