/*
 * Draws a cord as a cubic Bezier curve from its object to `to`, by stamping one dot sprite closely
 * along it. ControlPoints gives the curve to both Stroke and Bounds, so the two agree.
 */
#include "engine/render/cord_renderer.h"

#include "engine/render/painter.h"
#include "engine/scene/schema.h"

namespace engine {
namespace {

constexpr float kDotSpacing = 0.04f;

Vec2 Bezier(const std::array<Vec2, 4>& p, float t) {
    const Vec2 middle = Lerp(p[1], p[2], t);
    return Lerp(Lerp(Lerp(p[0], p[1], t), middle, t), Lerp(middle, Lerp(p[2], p[3], t), t), t);
}

}  // namespace

void CordRenderer::Draw(Painter& painter) {
    if (!dot) return;
    // The whole outline goes first; drawn dot by dot with the colour, it would cover the dots
    // before.
    Stroke(painter, width + 2 * outline, outline_color);
    Stroke(painter, width, color);
}

Rect CordRenderer::Bounds() const {
    const Vec2 thickness(width + 2 * outline);
    Rect bounds = Rect::Around(Owner().Position(), thickness);
    // A Bezier curve stays within the hull of its control points, so boxes around these four hold
    // every dot.
    for (const Vec2& point : ControlPoints()) bounds = bounds.United(Rect::Around(point, thickness));
    return bounds;
}

void CordRenderer::Describe(Schema& schema) {
    Renderer::Describe(schema);
    schema.Required("to", to);
    schema.Required("dot", dot);
    schema.Optional("leave", leave);
    schema.Optional("arrive", arrive);
    schema.Optional("width", width, kSize);
    schema.Optional("outline", outline);
    schema.Optional("color", color);
    schema.Optional("outline_color", outline_color);
}

std::array<Vec2, 4> CordRenderer::ControlPoints() const {
    const Vec2 from = Owner().Position();
    // Without a target the curve returns to its start.
    const Vec2 end = to ? Vec2(to->Position()) : from;
    return {from, from + leave, end + arrive, end};
}

void CordRenderer::Stroke(Painter& painter, float thickness, Color tint) const {
    const auto p = ControlPoints();
    // The curve never moves faster than three times the longest step between its control points.
    const float pace = 3 * std::max({Distance(p[0], p[1]), Distance(p[1], p[2]), Distance(p[2], p[3])});
    // Rounding up keeps the gaps below the spacing: a longest step of 0.5 gives pace 1.5, 38 steps
    // and 39 dots. The added 1 also avoids dividing by zero when all points coincide.
    const int steps = 1 + static_cast<int>(pace / kDotSpacing);
    for (int step = 0; step <= steps; ++step) {
        const Vec2 point = Bezier(p, static_cast<float>(step) / static_cast<float>(steps));
        painter.DrawStretched(dot.get(), Rect::Around(point, Vec2(thickness)), tint);
    }
}

}  // namespace engine
