/*
 * Draws a sprite, or a plain rectangle of a given size, in the local space of its object. Draw
 * chooses the painter call from `size`, `sprite` and `mode`. The bounds are built from the same
 * flip and the same rectangle, so that they match what is drawn.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/core/roster.h"
#include "engine/render/painter.h"
#include "engine/scene/schema.h"

namespace engine {
namespace {

// Mirrors about the pivot, which is the local origin: a span of -1 to 3 in x becomes -3 to 1.
Affine Flip(const SpriteRenderer& renderer) {
    return {{renderer.flip_x ? -1 : 1, 0}, {0, 1}};
}

// A sized picture keeps its pivot at the same fraction.
Rect Unflipped(const SpriteRenderer& renderer) {
    // With a pivot 25 texels into a width of 100, the fraction is 0.25, and a size of 4 spans -1
    // to 3.
    const SpriteRef& sprite = renderer.sprite;
    if (!renderer.size) return sprite ? sprite->Bounds() : Rect{};
    const Vec2 pivot = sprite ? sprite->pivot / sprite->rect.Size() : Vec2(0.5f);
    return {-pivot * *renderer.size, (1.0f - pivot) * *renderer.size};
}

}  // namespace

void SpriteRenderer::Draw(Painter& painter) {
    if (!sprite && !size) return;
    Color tint = color * mask.color;
    tint.a *= mask.alpha;
    painter.SetTransform(Owner().LocalToWorld() * Flip(*this));
    // The check at the top leaves a sprite for certain when there is no size.
    if (!size) {
        painter.DrawMasked(*sprite, mask.texture, tint);
    } else if (!sprite || mode == Mode::stretched) {
        painter.DrawStretched(sprite.get(), Unflipped(*this), tint);
    } else if (mode == Mode::sliced) {
        painter.DrawSliced(*sprite, Unflipped(*this), tint);
    } else {
        painter.DrawTiled(*sprite, Unflipped(*this), tint);
    }
}

Rect SpriteRenderer::Bounds() const {
    return Owner().LocalToWorld().Bounds(LocalBounds());
}

Rect SpriteRenderer::LocalBounds() const {
    return Flip(*this).Bounds(Unflipped(*this));
}

void SpriteRenderer::OnEnable() {
    Renderer::OnEnable();
    Roster<SpriteRenderer>::Join(*this);
}

void SpriteRenderer::OnDisable() {
    Renderer::OnDisable();
    Roster<SpriteRenderer>::Leave(*this);
}

void SpriteRenderer::Describe(Schema& schema) {
    Renderer::Describe(schema);
    schema.Optional("sprite", sprite);
    schema.Optional("color", color);
    schema.Optional("flip_x", flip_x);
    schema.Optional("size", size, kSize);
    schema.Optional("mode", mode);
}

}  // namespace engine
