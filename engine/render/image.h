/*
 * Defines an image as rows of four-byte texels, with conversions between alpha forms and PNG
 * output.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct Texel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Texel From(Color color);  // clamps and rounds
    Texel Premultiplied() const;
    Texel Straightened() const;  // the reverse
    Color ToColor() const { return Color::FromBytes(r, g, b, a); }
    bool operator==(const Texel&) const = default;
};

// Texels in memory, with straight alpha. Row 0 is the bottom.
struct Image {
    Image() = default;
    Image(int width, int height, Texel fill = {});

    // Ask this first wherever a coordinate may lie outside, since At does not check.
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    // Unchecked.
    Texel& At(int x, int y) { return texels[std::size_t(y) * width + x]; }
    const Texel& At(int x, int y) const { return texels[std::size_t(y) * width + x]; }

    std::string EncodePng() const;
    [[nodiscard]] bool SavePng(const std::string& file) const;

    int width = 0, height = 0;
    // Row after row, width * height of them. Whoever changes the size must change this to match,
    // or At finds the wrong texel.
    std::vector<Texel> texels;
};

}  // namespace engine
