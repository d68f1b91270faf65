/*
 * Narrows a collider's overlaps by filter, count and tag, in that order.
 */
#include "game/core/extensions.h"

namespace game::Extensions {

std::vector<Collider*> OverlapColliderByTag(const Collider& c, std::string_view tag,
                                            const ContactFilter& filter, int maxColliders) {
    std::vector<Collider*> found = c.Overlapping();
    if (filter) std::erase_if(found, [&](const Collider* other) { return !filter(*other); });
    // The cut precedes the tag test: with a limit of 2, a tagged collider in third place is lost.
    if (std::ssize(found) > maxColliders) found.resize(std::max(maxColliders, 0));
    std::erase_if(found, [&](const Collider* other) { return other->Owner().Tag() != tag; });
    return found;
}

}  // namespace game::Extensions
