/*
 * Integrates the motion of bodies. Forces and torques pile up between steps, and Advance turns
 * them into speed, then speed into movement; enabling and disabling keep the Roster that
 * Physics::Step walks.
 */
#include "engine/physics/body.h"

#include "engine/core/roster.h"
#include "engine/scene/schema.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;

}  // namespace

void Body::Describe(Schema& schema) {
    schema.Optional("mass", mass);
    schema.Optional("inertia", inertia);
    schema.Optional("gravity_scale", gravity_scale);
    schema.Optional("turn_drag", turn_drag);
}

void Body::Advance(float seconds) {
    // The exchange empties the sum, so a force must be added again for each step it should act in.
    // Velocity changes before position, so a body starting at rest already moves in its first
    // step.
    velocity += std::exchange(force_, Vec3(0)) / mass * seconds;
    velocity.y -= kGravity * gravity_scale * seconds;
    turn_speed += glm::degrees(std::exchange(torque_, 0.0f) / inertia) * seconds;
    // Dividing slows the turn without reversing it, however long the step: a drag of 0.05 over
    // 0.02 seconds divides the speed by 1.001.
    turn_speed /= 1 + turn_drag * seconds;
    if (velocity != Vec3(0)) Owner().SetPosition(Owner().Position() + velocity * seconds);
    Owner().Rotate(turn_speed * seconds);
}

void Body::OnEnable() {
    Roster<Body>::Join(*this);
}

void Body::OnDisable() {
    Roster<Body>::Leave(*this);
}

}  // namespace engine
