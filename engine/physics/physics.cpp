/*
 * Ties the physics parts to the rest of the engine: it registers the components by name, answers
 * which colliders lie at a point, and runs the physics step. Point queries go through the Roster,
 * so they see only enabled colliders.
 */
#include "engine/physics/physics.h"

#include "engine/core/roster.h"
#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "engine/physics/triggers.h"
#include "engine/render/renderer.h"
#include "engine/scene/registry.h"

namespace engine {

void RegisterPhysics() {
    Registry::AddComponent<BoxCollider>("BoxCollider");
    Registry::AddComponent<CircleCollider>("CircleCollider");
    Registry::AddComponent<PolygonCollider>("PolygonCollider");
    Registry::AddComponent<Body>("Body");
}

namespace Physics {

std::vector<Collider*> CollidersAt(Vec2 point) {
    std::vector<Collider*> found;
    for (Collider* collider : Roster<Collider>::All()) {
        if (collider->Contains(point)) found.push_back(collider);
    }
    // Among equals the smaller one wins, since the larger can be touched elsewhere.
    const auto rank = [](const Collider* collider) {
        const Vec2 size = collider->Bounds().Size();
        // Smaller tuples come first, so the sorting order is negated: 5 becomes -5 and goes ahead
        // of 0. The area is that of the world bounds, not of the exact shape. Full ties keep the
        // Roster's order because the sort is stable.
        return std::tuple(collider->Owner().Position().z, -SortingOrderOf(*collider), size.x * size.y);
    };
    std::ranges::stable_sort(found, {}, rank);
    return found;
}

Collider* ColliderAt(Vec2 point) {
    const auto found = CollidersAt(point);
    return found.empty() ? nullptr : found.front();
}

int SortingOrderOf(const Collider& collider) {
    const auto* renderer = collider.Owner().GetInParents<Renderer>();
    return renderer ? renderer->order : 0;
}

void Step() {
    // Every body moves before triggers are compared, so listeners hear of the positions reached in
    // this step.
    for (Body* body : Roster<Body>::All()) body->Advance(Time::kPhysicsStepSeconds);
    Triggers::Report();
}

}  // namespace Physics
}  // namespace engine
