/*
 * Queues two animations on track 0 of each skeleton that has the first one, every time the
 * component is enabled.
 */
#include "game/stations/wash/reaction.h"

#include "engine/animation/skeleton.h"

namespace game {

void Reaction::Describe(Schema& schema) {
    schema.Required("actors", actors_);
    schema.Required("animation", animation_);
    schema.Required("then", then_);
}

void Reaction::OnEnable() {
    for (Skeleton* actor : actors_->GetAllInChildren<Skeleton>()) {
        // The check covers the first animation alone, so a skeleton that passes it needs `then` as
        // well.
        if (!actor->Data().FindAnimation(animation_)) continue;
        actor->SetAnimation(0, animation_, false);
        actor->AddAnimation(0, then_, true);
    }
}

}  // namespace game
