#pragma once

#include <functional>

#include "engine/physics/collider.h"
#include "game/game.h"

namespace game::Extensions {

using ContactFilter = std::function<bool(const Collider&)>;  // an empty one accepts all

// Of the first `maxColliders` that overlap `c` and pass the filter, those with the tag.
std::vector<Collider*> OverlapColliderByTag(const Collider& c, std::string_view tag,
                                            const ContactFilter& filter, int maxColliders);

}  // namespace game::Extensions
