#pragma once

#include "engine/physics/collider.h"

namespace engine {

void RegisterPhysics();

namespace Physics {

// The running colliders at a world point, touchable or not: nearest to the camera first, then by
// highest sorting order.
std::vector<Collider*> CollidersAt(Vec2 point);
Collider* ColliderAt(Vec2 point);  // the first of them, or none

// That of the renderer on the collider's object, or else on its nearest parent; 0 without one.
int SortingOrderOf(const Collider& collider);

void Step();  // for the frame loop: moves bodies, then reports triggers

}  // namespace Physics
}  // namespace engine
