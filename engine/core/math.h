#pragma once

#include <glm/glm.hpp>
#include <optional>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;  // converts to Vec2 by dropping the depth

// Straight (not premultiplied) colour, each channel from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

struct Rect {
    Vec2 min, max;

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
    Rect United(const Rect& o) const { return {glm::min(min, o.min), glm::max(max, o.max)}; }
    bool operator==(const Rect&) const = default;
};

// A 2D transform. It may mirror, shear or collapse.
struct Affine {
    Vec2 x_axis{1, 0}, y_axis{0, 1}, origin{0, 0};

    // Scales, then turns counter-clockwise, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale);

    Vec2 Direction(Vec2 v) const { return x_axis * v.x + y_axis * v.y; }
    Vec2 Point(Vec2 p) const { return Direction(p) + origin; }
    Rect Bounds(const Rect& rect) const;
    float Determinant() const { return x_axis.x * y_axis.y - x_axis.y * y_axis.x; }
    std::optional<Affine> Inverse() const;  // none when collapsed
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.x_axis), Direction(inner.y_axis), Point(inner.origin)};
    }
};

// Not clamped: t may overshoot.
template <class T>
T Lerp(T a, T b, float t) {
    return a + (b - a) * t;
}
inline Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

// In the plane: depths are ignored.
inline float Distance(Vec2 a, Vec2 b) {
    return glm::distance(a, b);
}
float MoveTowards(float from, float to, float max_step);
Vec3 MoveTowards(Vec3 from, Vec3 to, float max_step);
float NormalizedAngle(float degrees);      // into [0, 360)
float ShortestTurn(float from, float to);  // in (-180, 180]
float AngleOf(Vec2 direction);             // degrees counter-clockwise from +x, in [-180, 180]
Vec2 Rotated(Vec2 v, float degrees);

}  // namespace engine
