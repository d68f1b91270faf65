#pragma once

#include <optional>
#include <string_view>

#include "engine/render/sprite.h"
#include "engine/render/text_layout.h"

namespace engine {

struct DrawList;
class Object;

// Which part of a picture shows.
struct Fill {
    NESTED_ENUM(Method, horizontal, vertical, radial);
    NESTED_ENUM(Origin, left, right, bottom, top);

    Method method = Method::horizontal;
    Origin origin = Origin::left;  // the side it grows from, or where the sweep starts; it sweeps clockwise
    float amount = 1;
};

// Takes what a Renderer draws. Coordinates are local to the current transform, y up; what is drawn
// later at one sorting order covers what was drawn before. Where a function takes a sprite by
// pointer, none means a plain colour.
class Painter {
public:
    // `view` is the part of the world (for overlays, of the screen) that fills `target_size` pixels.
    Painter(DrawList& list, const Rect& view, Vec2 target_size);

    // Starts a renderer: no transform, no clip. Among equals, one begun later is in front. `drawn` is
    // the renderer's object, which what follows is drawn for.
    void Begin(int order, float depth, const Object* drawn = nullptr);
    // What follows is drawn for this object, such as a graphic that a canvas draws.
    void SetDrawn(const Object* drawn) { drawn_ = drawn; }

    // Local to world; for an overlay, local to screen pixels.
    void SetTransform(const Affine& transform) { transform_ = transform; }
    // What follows is sorted at the renderer's order plus this.
    void SetOrderOffset(int offset);
    // In world (or screen) coordinates, whatever the transform. Costs no draw call.
    void SetClip(std::optional<Rect> clip) { clip_ = clip; }

    // At its own size, with its pivot at the origin.
    void Draw(const Sprite& sprite, Color color = {});
    void DrawRect(const Rect& rect, Color color) { DrawStretched(nullptr, rect, color); }
    void DrawStretched(const Sprite* sprite, const Rect& rect, Color color = {});
    // `unit` is the local length of one world unit of the sprite: 100 where local units are drawn
    // pixels. Borders shrink when the rectangle is too small for them.
    void DrawSliced(const Sprite& sprite, const Rect& rect, Color color = {}, float unit = 1);
    void DrawTiled(const Sprite& sprite, const Rect& rect, Color color = {}, float unit = 1);
    void DrawFilled(const Sprite* sprite, const Rect& rect, const Fill& fill, Color color = {});
    // The mask is stretched over the sprite, and hides it wherever the mask's alpha is not zero.
    void DrawMasked(const Sprite& sprite, const TextureRef& mask, Color color = {});

    void DrawText(const TextLayout& text, Color tint = {});

private:
    struct Polygon;

    void DrawPart(const TextureRef& texture, const Rect& rect, const Rect& texels, Color color);
    void Submit(const TextureRef& texture, Polygon polygon, Color color);
    void DrawGlyphs(const TextLayout& text, float outline, Color color);

    DrawList& list_;
    Rect view_;
    Vec2 pixels_per_unit_;
    Affine transform_;
    std::optional<Rect> clip_;
    TextureRef mask_;
    Rect masked_texels_;
    int base_order_ = 0, order_ = 0;
    float depth_ = 0;
    const Object* drawn_ = nullptr;
};

}  // namespace engine
