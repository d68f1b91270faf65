#pragma once

#include "engine/render/picture.h"
#include "engine/render/sprite.h"

namespace engine {

// What a person would see of a picture on the screen, judged without a graphics context from what the
// renderers would draw now: the shape, the opacity and the order of each piece, as the picture is
// drawn. For tools and tests that must not count what nobody could see.
class Sight {
public:
    // Looks at the pictures that `renderer` draws, and at whatever could lie over them, as they stand.
    explicit Sight(const Renderer& renderer);

    // The share of the sprite's shape, as the renderer draws it for `drawn` (itself or a graphic),
    // that shows on the screen at least `opacity` opaque through whatever is drawn over it; 0 where it
    // is not drawn. Its shape is where its own texels are at least half opaque, the part that a clip cuts
    // away included. Where several cameras draw it, the picture that shows most of it.
    float ShareShown(const Object& drawn, const Sprite& sprite, float opacity) const;

    // The same, with where and how large that picture is drawn.
    struct Glimpse {
        float shown = 0;          // as ShareShown
        float on_the_screen = 0;  // the share of its shape within the screen's edges, covered or not
        Vec2 pivot{0};            // where the sprite's pivot is drawn, in screen pixels from the bottom left
        float pixels_per_texel = 0;
    };
    Glimpse Look(const Object& drawn, const Sprite& sprite, float opacity) const;

private:
    Picture picture_;
};

}  // namespace engine
