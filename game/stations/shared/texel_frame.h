#pragma once

#include "game/game.h"

namespace game {

// Where a texture that is worked on texel by texel lies in the world.
struct TexelFrame {
    // It may lie outside the texture. Halves go to the even number.
    glm::ivec2 TexelAt(Vec2 world) const {
        return glm::ivec2(glm::roundEven(size / extent * (world - origin))) - 1;
    }
    glm::ivec2 NearestTexel(Vec2 world) const {
        return glm::clamp(TexelAt(world), glm::ivec2(0), glm::ivec2(size) - 1);
    }
    Vec2 InWorld(Vec2 texel) const { return origin + extent / size * texel; }

    static TexelFrame Around(Vec2 center, Vec2 extent, Vec2 size) {
        return {center - extent / 2.0f, extent, size};
    }

    Vec2 origin{0};  // of texel (0, 0)
    Vec2 extent{0};  // from there to the opposite corner; negative where mirrored
    Vec2 size{0};    // in texels
};

}  // namespace game
