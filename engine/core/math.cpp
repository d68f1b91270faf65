/*
 * Builds, bounds and inverts 2D transforms, and steps and turns values, with angles in degrees.
 */
#include "engine/core/math.h"

#include <cmath>

namespace engine {

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 turn = Rotated({1, 0}, degrees);
    // The second axis is the first turned by a further 90 degrees: (c, s) gives (-s, c).
    return {turn * scale.x, Vec2(-turn.y, turn.x) * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 size = rect.Size();
    // Absolute axes add up to the extent of the turned box: a unit square at 45 degrees gets sides
    // of about 1.414.
    return Rect::Around(Point(rect.Center()), glm::abs(x_axis * size.x) + glm::abs(y_axis * size.y));
}

std::optional<Affine> Affine::Inverse() const {
    const float determinant = Determinant();
    if (std::abs(determinant) < 1e-12f) return std::nullopt;
    Affine inverse{Vec2(y_axis.y, -x_axis.y) / determinant, Vec2(-y_axis.x, x_axis.x) / determinant};
    // Chosen so that the inverse takes the old origin back to (0, 0).
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

float MoveTowards(float from, float to, float max_step) {
    // From 10 to 4 with a step of 3 gives 7, then exactly 4, with no overshoot.
    return std::abs(to - from) <= max_step ? to : from + std::copysign(1.0f, to - from) * max_step;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float max_step) {
    const float distance = glm::distance(from, to);
    // The test for 0 prevents a division by zero when max_step is negative.
    return distance <= max_step || distance == 0 ? to : from + (to - from) / distance * max_step;
}

float NormalizedAngle(float degrees) {
    float angle = std::fmod(degrees, 360.0f);
    if (angle < 0) angle += 360;
    return angle < 360 ? angle : 0;  // a tiny negative angle rounds up to 360
}

float ShortestTurn(float from, float to) {
    const float turn = NormalizedAngle(to - from);
    // From 10 to 350 is 340, which becomes -20; exactly 180 stays positive.
    return turn > 180 ? turn - 360 : turn;
}

float AngleOf(Vec2 direction) {
    return glm::degrees(std::atan2(direction.y, direction.x));
}

Vec2 Rotated(Vec2 v, float degrees) {
    const float cosine = std::cos(glm::radians(degrees));
    const float sine = std::sin(glm::radians(degrees));
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

}  // namespace engine
