/*
 * Turns the opaque texels of a border picture into a closed chain of widely spaced points, and
 * answers where on that chain a texel lies. SegmentNear gives the piece of track for the grinder,
 * and AngleInto then tells which side of that piece the panel is on by sampling its picture.
 */
#include "game/stations/painting/body_shop/outline.h"

namespace game::Test {
namespace {

constexpr int kSpacing = 3;
constexpr int kInsideSamples = 29;
constexpr float kSampleStep = 3;

int SquaredDistance(Point a, Point b) {
    const Point d = a - b;
    return d.x * d.x + d.y * d.y;
}

// The first one on ties.
auto Nearest(const std::vector<Point>& points, Point to) {
    return std::ranges::min_element(points, {}, [to](Point point) { return SquaredDistance(point, to); });
}

int OpaqueSamples(const Image& panel, Vec2 from, Vec2 direction) {
    int count = 0;
    // Starts at 1 to leave out the segment itself, and reaches 29 * 3 = 87 texels. Samples beyond
    // the picture count as empty.
    for (int i = 1; i <= kInsideSamples; ++i) {
        const Point sample(glm::roundEven(from + direction * (kSampleStep * float(i))));
        if (panel.Contains(sample.x, sample.y) && panel.At(sample.x, sample.y).a > 0) ++count;
    }
    return count;
}

}  // namespace

Outline::Outline(const Image& border) {
    std::vector<Point> loose;
    for (int x = 0; x < border.width; ++x) {
        for (int y = 0; y < border.height; ++y) {
            if (border.At(x, y).a > 0) loose.emplace_back(x, y);
        }
    }
    // Throws if the border has no opaque texel.
    m_ControlPointList = {loose.at(0)};
    while (!loose.empty()) {
        const Point last = m_ControlPointList.back();
        const auto next = Nearest(loose, last);
        // The nearest texel goes first, so all those within reach of the last point are dropped
        // before a new one is kept. From (10,10), (12,12) is dropped at 8 and (13,11) kept at 10,
        // the limit being 9.
        if (SquaredDistance(*next, last) > kSpacing * kSpacing) m_ControlPointList.push_back(*next);
        loose.erase(next);
    }
}

Outline::Segment Outline::SegmentNear(Point texel) const {
    const auto& points = m_ControlPointList;
    const int last = int(points.size()) - 1;
    const int nearest = int(Nearest(points, texel) - points.begin());
    int earlier = nearest - 1, later = nearest + 1;
    // The chain is closed: of ten points, 0 has the neighbours 1 and 9, and 9 has 0 and 8. With
    // two points both neighbours are the same one.
    if (nearest == 0) {
        earlier = 1;
        later = last;
    } else if (nearest == last) {
        earlier = 0;
        later = last - 1;
    }
    const bool earlier_wins =
        SquaredDistance(points.at(earlier), texel) < SquaredDistance(points[later], texel);
    return {points[nearest], points[earlier_wins ? earlier : later]};
}

float Outline::AngleInto(const Image& panel, Segment segment) {
    const Vec2 from(segment.m_Nearest1), to(segment.m_Nearest2);
    const Vec2 along = glm::normalize(to - from), middle = (from + to) / 2.0f;
    const Vec2 left(-along.y, along.x), right = -left;
    return AngleOf(OpaqueSamples(panel, middle, left) > OpaqueSamples(panel, middle, right) ? left : right);
}

}  // namespace game::Test
