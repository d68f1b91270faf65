#pragma once

namespace engine {

class Collider;

// Keeps track of which running colliders touch, for those that have a TriggerListener beside them.
namespace Triggers {

void Add(Collider& collider);
void Remove(Collider& collider);
void Report();

}  // namespace Triggers
}  // namespace engine
