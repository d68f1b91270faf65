#pragma once

#include "engine/render/image.h"
#include "game/game.h"

namespace game::Test {

using Point = glm::ivec2;  // a texel

// The track of the grinder round a panel: a closed chain of points more than three texels apart.
class Outline {
public:
    struct Segment {
        Point m_Nearest1, m_Nearest2;
    };

    Outline() = default;
    explicit Outline(const Image& border);  // needs at least two such points

    const std::vector<Point>& Points() const { return m_ControlPointList; }
    // The nearest point, and the nearer of its two neighbours.
    Segment SegmentNear(Point texel) const;
    // In degrees: turns +x towards the side of the segment on which `panel` is opaque.
    static float AngleInto(const Image& panel, Segment segment);

private:
    std::vector<Point> m_ControlPointList;
};

}  // namespace game::Test
