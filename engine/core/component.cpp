/*
 * Carries out a component's requests to the world and the routine runner, and ends the routines
 * and subscriptions it has gathered.
 */
#include "engine/core/component.h"

#include "engine/core/routine_runner.h"
#include "engine/core/world.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before an owner is set, only the flag changes.
    if (owner_) World::Refresh({this});
}

void Component::Destroy() {
    World::Doom(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!owner_->IsActive()) return {};
    return RoutineRunner::Start(std::move(routine), routines_);
}

void Component::StopListening() {
    // The member list is emptied first, so whatever a Leave sets off cannot disturb this loop.
    for (Subscription& subscription : std::exchange(listening_, {})) {
        Guarded([&] { subscription.Leave(); });
    }
}

void Component::StopRoutines() {
    for (const RoutineHandle& routine : std::exchange(routines_, {})) routine.Stop();
}

}  // namespace engine
