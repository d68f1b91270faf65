#pragma once

#include <optional>

#include "engine/core/named_enum.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

// Erases a sprite wherever a texture that is stretched over it has an alpha other than zero. The
// edge is smooth however coarse the texture is.
struct SpriteMask {
    TextureRef texture;  // "_MaskTex"; with none the whole sprite shows
    float alpha = 1;     // "_Alpha"
    Color color;         // "_Color"
};

// The running ones are in their Roster.
class SpriteRenderer final : public Renderer {
public:
    NESTED_ENUM(Mode, stretched, sliced, tiled);

    void Draw(Painter& painter) override;
    Rect Bounds() const override;
    Rect LocalBounds() const;
    void Describe(Schema& schema) override;

    SpriteRef sprite;
    Color color;
    bool flip_x = false;
    // In local units, in place of the sprite's own. With a size and no sprite: a plain rectangle.
    std::optional<Vec2> size;
    Mode mode = Mode::stretched;
    SpriteMask mask;  // not together with `size`

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
