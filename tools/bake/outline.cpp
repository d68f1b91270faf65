/*
 * Traces the edge of the largest solid piece of an image as a polygon, and strokes such polygons
 * as plain or dashed lines. Tracing picks the piece, walks once round it to get a point for each
 * step, then drops the points that lie within the tolerance.
 */
#include "tools/bake/outline.h"

#include <cairo.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <stdexcept>

namespace bake {
namespace {

// Lies between two whole alphas, so none equals it: a solid texel and its outer neighbour differ,
// and WalkRound can divide by the difference.
constexpr double kEdgeAlpha = 127.5;

bool IsSolid(const Image& image, Texels at) {
    return image.Alpha(at) > kEdgeAlpha;
}

// Returns the number of texels erased.
int ErasePiece(Image& image, Texels start) {
    int area = 0;
    // Uses a list instead of recursion, so large pieces don't exhaust the stack. A texel may be
    // listed twice, but once erased it no longer counts as solid. Pieces that meet only at a
    // corner stay apart.
    for (std::vector<Texels> open{start}; !open.empty();) {
        const Texels at = open.back();
        open.pop_back();
        if (!IsSolid(image, at)) continue;
        image[at] = {};
        ++area;
        for (Texels step : {Texels(1, 0), {-1, 0}, {0, 1}, {0, -1}}) open.push_back(at + step);
    }
    return area;
}

// Works on a copy, since counting a piece erases it. Rows are scanned from the top, so the texel
// returned has nothing solid above it, which is where WalkRound starts.
Texels TopOfLargestPiece(Image image) {
    Texels top{0};
    int largest = 0;
    for (int y = 0; y < image.size.y; ++y) {
        for (int x = 0; x < image.size.x; ++x) {
            const int area = IsSolid(image, {x, y}) ? ErasePiece(image, {x, y}) : 0;
            if (area <= largest) continue;
            largest = area;
            top = {x, y};
        }
    }
    if (largest == 0) throw std::runtime_error("is too faint to have an outline");
    return top;
}

// Walks clockwise between solid texels and their outer neighbours; their alphas place the edge.
Polygon WalkRound(const Image& image, Texels top) {
    constexpr Texels kUp{0, -1};
    Polygon edge;
    Texels at = top, out = kUp;
    do {
        const double inner = image.Alpha(at), outer = image.Alpha(at + out);
        // The point lies between the two centres where alpha would cross the threshold: 255
        // against 0 puts it halfway, 200 against 100 at 0.725 of the way.
        edge.push_back(Point(at) + 0.5 + Point(out) * ((inner - kEdgeAlpha) / (inner - outer)));
        const Texels ahead{-out.y, out.x};
        if (!IsSolid(image, at + ahead)) {
            out = ahead;
        } else if (!IsSolid(image, at + ahead + out)) {
            at += ahead;
        } else {
            // Steps round an inner corner and looks back at the same outer texel as before, so
            // `at` stays solid and `at + out` stays empty.
            at += ahead + out;
            out = -ahead;
        }
    } while (at != top || out != kUp);
    return edge;
}

double DistanceToSegment(Point point, Point a, Point b) {
    // Happens when the whole loop is simplified, as it starts and ends at the same corner; the
    // division below would be by zero.
    if (a == b) return glm::distance(point, a);
    const double along = std::clamp(glm::dot(point - a, b - a) / glm::dot(b - a, b - a), 0.0, 1.0);
    return glm::distance(point, a + (b - a) * along);
}

// Keeps `first` and the corners that matter before `last`.
void Simplify(const Polygon& edge, std::size_t first, std::size_t last, double tolerance, Polygon& kept) {
    std::size_t corner = first;
    double furthest = tolerance;
    for (std::size_t i = first + 1; i < last; ++i) {
        const double distance = DistanceToSegment(edge[i], edge[first], edge[last % edge.size()]);
        if (distance <= furthest) continue;
        furthest = distance;
        corner = i;
    }
    // Each stretch adds only its first corner, since its last is the first of the next one.
    if (corner == first) return kept.push_back(edge[first]);
    Simplify(edge, first, corner, tolerance, kept);
    Simplify(edge, corner, last, tolerance, kept);
}

double Perimeter(const Polygon& polygon) {
    double length = glm::distance(polygon.back(), polygon.front());
    for (std::size_t i = 1; i < polygon.size(); ++i) length += glm::distance(polygon[i - 1], polygon[i]);
    return length;
}

void SetDashes(cairo_t* canvas, const Pen& pen, double perimeter) {
    // Fits a whole number of periods, at least one, so the pattern closes without a seam: for a
    // perimeter of 95, a dash of 6 and a gap of 4, ten periods of 9.5. At width 2 the dash is then
    // 5.7 - 2 = 3.7.
    const double period = perimeter / std::max(1.0, std::round(perimeter / (pen.dash + pen.gap)));
    // The round caps add half the width to each end.
    const double dash = std::max(0.0, period * pen.dash / (pen.dash + pen.gap) - pen.width);
    const double pattern[] = {dash, period - dash};
    cairo_set_dash(canvas, pattern, 2, 0);
}

}  // namespace

Polygon TraceOutline(const Image& image, double tolerance) {
    const Polygon edge = WalkRound(image, TopOfLargestPiece(image));
    Polygon kept;
    Simplify(edge, 0, edge.size(), tolerance, kept);
    return kept;
}

Image DrawOutline(const Polygon& polygon, Texels size, const Pen& pen) {
    Image image(size);
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels.data()),
                                            CAIRO_FORMAT_ARGB32, size.x, size.y, size.x * 4);
    cairo_t* canvas = cairo_create(surface);
    for (const Point& corner : polygon) cairo_line_to(canvas, corner.x, corner.y);
    cairo_close_path(canvas);
    cairo_set_source_rgb(canvas, 1, 1, 1);
    cairo_set_line_width(canvas, pen.width);
    cairo_set_line_join(canvas, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(canvas, CAIRO_LINE_CAP_ROUND);
    // Without smoothing each texel is either fully drawn or left empty.
    if (!pen.smooth) cairo_set_antialias(canvas, CAIRO_ANTIALIAS_NONE);
    if (pen.gap > 0) SetDashes(canvas, pen, Perimeter(polygon));
    cairo_stroke(canvas);
    cairo_destroy(canvas);
    cairo_surface_destroy(surface);
    return image;
}

}  // namespace bake
