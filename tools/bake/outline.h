#pragma once

#include "tools/bake/image.h"

namespace bake {

using Polygon = std::vector<Point>;

// The outer edge of the picture's largest piece, in texels and no further than `tolerance` from the
// true edge. Whatever is less than half opaque, such as a shadow, lies outside.
Polygon TraceOutline(const Image& image, double tolerance);

struct Pen {
    double width = 1;
    bool smooth = true;
    double dash = 0, gap = 0;  // stretched a little, so that the dashes go round evenly
};

// A white line along the polygon.
Image DrawOutline(const Polygon& polygon, Texels size, const Pen& pen);

}  // namespace bake
