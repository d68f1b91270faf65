/*
 * Measures and cuts pictures, and encodes them as QOI. The encoder goes through the pixels once,
 * in rows from the top, and writes each as a run, a place in a table of 64 seen colours, a small
 * change or a full colour, trying the shorter forms first.
 */
#include "tools/bake/image.h"

#include <array>
#include <glm/common.hpp>

namespace bake {
namespace {

enum QoiTag { kIndex = 0x00, kSmallStep = 0x40, kLumaStep = 0x80, kRun = 0xC0, kRgb = 0xFE, kRgba = 0xFF };
// A run is stored less one in six bits; 63 and 64 would come out as 0xFE and 0xFF, which are kRgb
// and kRgba.
constexpr int kLongestRun = 62;

void Put(std::string& out, std::initializer_list<int> bytes) {
    for (int byte : bytes) out.push_back(static_cast<char>(byte));
}

bool Fits(int step, int reach) {
    // The range is lopsided, as in two's complement: a reach of 2 admits -2 to 1.
    return step >= -reach && step < reach;
}

void PutChange(std::string& out, Pixel from, Pixel to) {
    // Differences wrap at 256, so going from 255 to 0 is a step of 1.
    const int r = std::int8_t(to.r - from.r), g = std::int8_t(to.g - from.g), b = std::int8_t(to.b - from.b);
    if (to.a != from.a) {
        Put(out, {kRgba, to.r, to.g, to.b, to.a});
    } else if (Fits(r, 2) && Fits(g, 2) && Fits(b, 2)) {
        // Steps of 1, 0 and -1 are stored as 3, 2 and 1, which gives 0x79.
        Put(out, {kSmallStep | (r + 2) << 4 | (g + 2) << 2 | (b + 2)});
    } else if (Fits(g, 32) && Fits(r - g, 8) && Fits(b - g, 8)) {
        Put(out, {kLumaStep | (g + 32), (r - g + 8) << 4 | (b - g + 8)});
    } else {
        Put(out, {kRgb, to.r, to.g, to.b});
    }
}

}  // namespace

Region DrawnRegion(const Image& image) {
    // Starts inside out, so an image without ink leaves a region that IsEmpty reports.
    Region drawn{image.size, {0, 0}};
    for (int y = 0; y < image.size.y; ++y) {
        for (int x = 0; x < image.size.x; ++x) {
            if (image[{x, y}].a == 0) continue;
            drawn = {glm::min(drawn.begin, {x, y}), glm::max(drawn.end, {x + 1, y + 1})};
        }
    }
    return drawn;
}

Image Crop(const Image& image, Region region) {
    Image part(region.end - region.begin);
    for (int y = 0; y < part.size.y; ++y) {
        for (int x = 0; x < part.size.x; ++x) {
            const Texels from = region.begin + Texels(x, y);
            if (image.Contains(from)) part[{x, y}] = image[from];
        }
    }
    return part;
}

std::string EncodeQoi(const Image& image) {
    std::string out = "qoif";
    // Highest byte first; the cast in Put keeps the low eight bits, so 300 is written as 0, 0, 1,
    // 44.
    for (int side : {image.size.x, image.size.y}) Put(out, {side >> 24, side >> 16, side >> 8, side});
    Put(out, {4, 0});

    std::array<Pixel, 64> seen{};
    // A decoder starts from opaque black too, so an image that begins with it begins with a run.
    Pixel previous{.a = 255};
    int run = 0;
    const auto end_run = [&] {
        if (run > 0) Put(out, {kRun | (run - 1)});
        run = 0;
    };
    for (const Pixel pixel : image.pixels) {
        if (pixel == previous) {
            if (++run == kLongestRun) end_run();
            continue;
        }
        end_run();
        const int slot = (pixel.r * 3 + pixel.g * 5 + pixel.b * 7 + pixel.a * 11) % 64;
        if (seen[slot] == pixel) {
            Put(out, {kIndex | slot});
        } else {
            PutChange(out, previous, pixel);
        }
        previous = seen[slot] = pixel;
    }
    end_run();
    Put(out, {0, 0, 0, 0, 0, 0, 0, 1});
    return out;
}

}  // namespace bake
