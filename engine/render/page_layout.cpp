/*
 * Packs pictures onto a page by tracking how high each column is filled, and prepares pictures for
 * it by halving and framing them.
 */
#include "engine/render/page_layout.h"

#include <algorithm>

namespace engine {

// The lowest, then leftmost, place above what each column already holds.
std::optional<glm::ivec2> PageLayout::Place(glm::ivec2 size) {
    std::optional<glm::ivec2> best;
    for (int x = 0; x + size.x <= std::ssize(filled_); ++x) {
        // With equal columns side by side, starting one further left is never higher, so this
        // start cannot win.
        if (x > 0 && filled_[x] == filled_[x - 1]) continue;
        const int y = *std::max_element(filled_.begin() + x, filled_.begin() + x + size.x);
        if (y + size.y <= height_ && (!best || y < best->y)) best = {x, y};
    }
    // Gaps underneath are given up. With columns at 3, 3, 1, 1, 1 a 3 by 2 picture goes to (2, 1)
    // and raises the last three to 3.
    if (best) std::fill_n(filled_.begin() + best->x, size.x, best->y + size.y);
    return best;
}

Image Halved(const Image& picture) {
    Image half((picture.width + 1) / 2, (picture.height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        const Texel* lower = &picture.At(0, 2 * y);
        const Texel* upper = &picture.At(0, std::min(2 * y + 1, picture.height - 1));
        for (int x = 0; x < half.width; ++x) {
            // An odd last column is averaged with itself: for width 5, the third texel reads
            // column 4 twice.
            const int left = 2 * x, right = std::min(left + 1, picture.width - 1);
            const auto mean = [&](std::uint8_t Texel::*channel) {
                const int sum = lower[left].*channel + lower[right].*channel + upper[left].*channel +
                                upper[right].*channel;
                return std::uint8_t((sum + 2) / 4);
            };
            half.At(x, y) = {mean(&Texel::r), mean(&Texel::g), mean(&Texel::b), mean(&Texel::a)};
        }
    }
    return half;
}

// Needs at least one texel each way. Texel (x, y) moves to (x + 1, y + 1).
Image Framed(const Image& picture) {
    Image framed(picture.width + 2, picture.height + 2);
    for (int y = 0; y < framed.height; ++y) {
        const Texel* row = &picture.At(0, std::clamp(y - 1, 0, picture.height - 1));
        std::copy_n(row, picture.width, &framed.At(1, y));
        framed.At(0, y) = row[0];
        framed.At(framed.width - 1, y) = row[picture.width - 1];
    }
    return framed;
}

}  // namespace engine
