#pragma once

#include <array>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

// A hose or cable that hangs between its own object and another. Lengths are world units.
class CordRenderer final : public Renderer {
public:
    void Draw(Painter& painter) override;
    Rect Bounds() const override;
    void Describe(Schema& schema) override;

    Handle<Object> to;
    Vec2 leave{0, -1}, arrive{0, -1};  // which way, and how hard, each end is pulled
    SpriteRef dot;                     // a white disc, stamped along the curve
    float width = 0.17f, outline = 0.05f;
    Color color, outline_color;

private:
    std::array<Vec2, 4> ControlPoints() const;
    void Stroke(Painter& painter, float thickness, Color tint) const;
};

}  // namespace engine
