#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace bake {

using Point = glm::dvec2;
using Texels = glm::ivec2;

// Premultiplied, and laid out as the rasteriser's own 32-bit pixel.
struct Pixel {
    std::uint8_t b = 0, g = 0, r = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

// The top row comes first.
struct Image {
    Image() = default;
    explicit Image(Texels image_size) : size(image_size), pixels(std::size_t(size.x) * size.y) {}

    Pixel& operator[](Texels at) { return pixels[std::size_t(at.y) * size.x + at.x]; }
    const Pixel& operator[](Texels at) const { return pixels[std::size_t(at.y) * size.x + at.x]; }
    bool Contains(Texels at) const { return at.x >= 0 && at.y >= 0 && at.x < size.x && at.y < size.y; }
    int Alpha(Texels at) const { return Contains(at) ? (*this)[at].a : 0; }

    Texels size{0};
    std::vector<Pixel> pixels;
};

struct Region {
    Texels begin{0}, end{0};

    bool IsEmpty() const { return end.x <= begin.x || end.y <= begin.y; }
};

Region DrawnRegion(const Image& image);
// What lies outside the image is transparent.
Image Crop(const Image& image, Region region);
std::string EncodeQoi(const Image& image);

}  // namespace bake
