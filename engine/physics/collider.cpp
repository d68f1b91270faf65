/*
 * Tests shapes as polygons in world space. Each kind of collider supplies a local rectangle and a
 * local outline, and the base class carries both through the object's transform and the offset.
 * Queries compare the rectangles first and build outlines only when those pass. Outlines are
 * worked out afresh for every query, so a change of size, sprite or transform counts at once.
 * Enabling enters a collider both in the Roster, which Overlapping searches, and in Triggers.
 */
#include "engine/physics/collider.h"

#include "engine/core/roster.h"
#include "engine/physics/triggers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"

namespace engine {
namespace {

using Outline = std::vector<Vec2>;

// More corners follow the circle more closely, but EdgesMeet tries every pair of edges, so two
// circles can already cost 32 * 32 = 1024 tests.
constexpr int kCircleCorners = 32;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

Outline CornersOf(const Rect& rect) {
    return {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
}

// Counts the edges crossed by a ray going right from the point; an odd count means inside, which
// holds for concave outlines too. In a square from (0, 0) to (2, 2), the ray from (1, 1) crosses
// only the edge at x = 2. An empty outline encloses nothing: the loop ends before `previous` is
// used.
bool Encloses(const Outline& outline, Vec2 point) {
    bool inside = false;
    for (std::size_t i = 0, previous = outline.size() - 1; i < outline.size(); previous = i++) {
        const Vec2 a = outline[previous], b = outline[i];
        // Skips edges that lie wholly above or below the ray. Level edges go too, so the division
        // below never has a zero divisor, and a corner at the ray's height isn't counted twice
        // when the outline passes through it.
        if ((a.y > point.y) == (b.y > point.y)) continue;
        if (point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y)) inside = !inside;
    }
    return inside;
}

// Solves for how far along each segment the two lines cross, as fractions from 0 to 1, ends
// included. For (0, 0)-(2, 0) and (1, -1)-(1, 1) `turn` is 4 and both fractions are 0.5. Parallel
// segments count as not meeting, even where they lie on each other.
bool SegmentsMeet(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const float turn = Cross(b - a, d - c);
    if (turn == 0) return false;
    const float along_ab = Cross(c - a, d - c) / turn;
    const float along_cd = Cross(c - a, b - a) / turn;
    return along_ab >= 0 && along_ab <= 1 && along_cd >= 0 && along_cd <= 1;
}

bool EdgesMeet(const Outline& a, const Outline& b) {
    for (std::size_t i = 0, before_i = a.size() - 1; i < a.size(); before_i = i++) {
        for (std::size_t j = 0, before_j = b.size() - 1; j < b.size(); before_j = j++) {
            if (SegmentsMeet(a[before_i], a[i], b[before_j], b[j])) return true;
        }
    }
    return false;
}

}  // namespace

bool Collider::Contains(Vec2 point) const {
    return Bounds().Contains(point) && Encloses(WorldOutline(), point);
}

bool Collider::Overlaps(const Collider& other) const {
    if (!Bounds().Overlaps(other.Bounds())) return false;
    const Outline a = WorldOutline(), b = other.WorldOutline();
    if (a.empty() || b.empty()) return false;
    // If no edges cross, one shape can still lie wholly within the other, and then any one corner
    // of the inner shape tells. Checking both ways round covers either being the inner one.
    return Encloses(a, b.front()) || Encloses(b, a.front()) || EdgesMeet(a, b);
}

Rect Collider::Bounds() const {
    return ShapeToWorld().Bounds(LocalBounds());
}

std::vector<Collider*> Collider::Overlapping() const {
    std::vector<Collider*> found;
    for (Collider* other : Roster<Collider>::All()) {
        if (&other->Owner() != &Owner() && Overlaps(*other)) found.push_back(other);
    }
    return found;
}

void Collider::Describe(Schema& schema) {
    schema.Optional("offset", offset, kPlace);
    schema.Optional("touchable", touchable);
}

void Collider::OnEnable() {
    // Both lists must be left again in OnDisable, since each holds on to this collider by itself.
    Roster<Collider>::Join(*this);
    Triggers::Add(*this);
}

void Collider::OnDisable() {
    Roster<Collider>::Leave(*this);
    Triggers::Remove(*this);
}

// Tried in order: an Extent, then a sprite renderer, then a square of side 1 around the object's
// origin.
Rect Collider::PictureArea() const {
    if (const auto* extent = Owner().Get<Extent>()) return extent->Area();
    if (const auto* picture = Owner().Get<SpriteRenderer>()) return picture->LocalBounds();
    return Rect::Around(Vec2(0), Vec2(1));
}

Affine Collider::ShapeToWorld() const {
    Affine transform = Owner().LocalToWorld();
    // The offset goes through the object's own transform, so it turns and scales with it: at (10,
    // 0) with a scale of 2, an offset of (1, 0) puts the shape's origin at (12, 0).
    transform.origin = transform.Point(offset);
    return transform;
}

std::vector<Vec2> Collider::WorldOutline() const {
    const Affine transform = ShapeToWorld();
    if (transform.Determinant() == 0) return {};
    Outline outline = LocalOutline();
    for (Vec2& corner : outline) corner = transform.Point(corner);
    return outline;
}

void BoxCollider::Describe(Schema& schema) {
    Collider::Describe(schema);
    schema.Optional("size", size_, kExtent);
    schema.Optional("padding", padding_, kSize);
}

Rect BoxCollider::LocalBounds() const {
    // A set size is centred on the origin and leaves padding out; padding only widens a fitted
    // picture, on every side. The absolute value keeps min below max for a negative size.
    if (size_) return Rect::Around(Vec2(0), glm::abs(*size_));
    const Rect picture = PictureArea();
    return {picture.min - padding_, picture.max + padding_};
}

std::vector<Vec2> BoxCollider::LocalOutline() const {
    return CornersOf(LocalBounds());
}

void CircleCollider::Describe(Schema& schema) {
    Collider::Describe(schema);
    schema.Optional("radius", radius_, kExtent);
}

Rect CircleCollider::LocalBounds() const {
    if (radius_) return Rect::Around(Vec2(0), Vec2(2 * *radius_));
    const Rect picture = PictureArea();
    // The circle spans the picture's longer side: a 4 by 2 picture gives a radius of 2.
    return Rect::Around(picture.Center(), Vec2(std::max(picture.Size().x, picture.Size().y)));
}

// As a polygon, a circle can be squashed and sheared like any other shape.
std::vector<Vec2> CircleCollider::LocalOutline() const {
    static const Outline unit_circle = [] {
        Outline corners;
        for (int i = 0; i < kCircleCorners; ++i)
            corners.push_back(Rotated({1, 0}, 360.0f * i / kCircleCorners));
        return corners;
    }();
    const Rect bounds = LocalBounds();
    Outline outline = unit_circle;
    // Unit corners reach from -1 to 1, so half the size stretches them to fill the bounds.
    for (Vec2& corner : outline) corner = bounds.Center() + corner * bounds.Size() / 2.0f;
    return outline;
}

void PolygonCollider::Describe(Schema& schema) {
    Collider::Describe(schema);
    schema.Optional("points", points_, kPlace);
}

Rect PolygonCollider::LocalBounds() const {
    if (points_.empty()) return PictureArea();
    // Starts from the first point rather than an empty rectangle, which could pull the origin into
    // the bounds.
    Rect bounds{points_.front(), points_.front()};
    for (Vec2 point : points_) bounds = bounds.United({point, point});
    return bounds;
}

// Own points come first, then the sprite's outline. The picture's rectangle stands in when there
// is no sprite, when the sprite has no outline, or when the renderer sets a size, which the
// outline doesn't follow.
std::vector<Vec2> PolygonCollider::LocalOutline() const {
    if (!points_.empty()) return points_;
    const auto* picture = Owner().Get<SpriteRenderer>();
    if (!picture || !picture->sprite || picture->size || picture->sprite->outline.empty()) {
        return CornersOf(PictureArea());
    }
    Outline outline = picture->sprite->outline;
    for (Vec2& corner : outline) corner.x *= picture->flip_x ? -1 : 1;
    return outline;
}

}  // namespace engine
