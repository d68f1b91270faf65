/*
 * Turns a letter at a given size on screen into a cached rectangle of a shared texture. A request
 * is rounded to one of a few raster sizes and looked up; on a miss the font rasterises the letter
 * and its coverage is copied into space reserved on the current shelf. Reserving can start a new
 * texture and forget all known glyphs, so a returned reference holds only until the next call.
 */
#include "engine/render/glyph_atlas.h"

namespace engine::GlyphAtlas {
namespace {

constexpr int kAtlasSize = 1024;
constexpr int kMargin = 2;
constexpr float kSmallestEm = 12, kLargestEm = 320;
constexpr float kSizesPerDoubling = 3;
// Small letters are rasterised finer than the screen, so they stay crisp between two pixels.
constexpr float kOversampling = 1.4f, kMostExtraPixels = 20;

// A label that pulses passes through a few sizes, not hundreds.
int RasterSize(float screen_pixels) {
    // The factor rules up to 50 pixels, the fixed extra beyond. For 30 pixels 42 are wanted, which
    // rounds up to step 17, three steps to a doubling, and gives 50.
    const float wanted = std::min(screen_pixels * kOversampling, screen_pixels + kMostExtraPixels);
    const float step = std::ceil(std::log2(std::max(wanted, kSmallestEm)) * kSizesPerDoubling);
    return int(std::min(std::exp2(step / kSizesPerDoubling), kLargestEm));
}

class Atlas {
public:
    const Glyph& Get(const Font& font, char32_t letter, int pixels, int outline) {
        const Key key{&font, letter, pixels, outline};
        if (const auto known = glyphs_.find(key); known != glyphs_.end()) return known->second;
        // Add may empty glyphs_, so the entry goes in only afterwards. Letters that draw nothing
        // are remembered too.
        Glyph glyph = Add(font.Rasterize(letter, pixels, outline), float(pixels));
        return glyphs_[key] = std::move(glyph);
    }

private:
    using Key = std::tuple<const Font*, char32_t, int, int>;

    Glyph Add(const Font::Bitmap& bitmap, float em) {
        const glm::ivec2 size(bitmap.width, bitmap.height), cell = size + 2 * kMargin;
        if (bitmap.coverage.empty() || cell.x > kAtlasSize || cell.y > kAtlasSize) return {};

        const glm::ivec2 corner = Reserve(cell) + kMargin;
        Image& image = texture_->EditRows(corner.y, corner.y + size.y);
        for (int y = 0; y < size.y; ++y) {
            // The bitmap starts with its top row, the image with its bottom row.
            const unsigned char* row = &bitmap.coverage[(size.y - 1 - y) * size.x];
            for (int x = 0; x < size.x; ++x) image.At(corner.x + x, corner.y + y) = {255, 255, 255, row[x]};
        }
        // One clear texel all round lets the edge fade out.
        const Vec2 from_pen(bitmap.left, bitmap.top - size.y);
        return {texture_,
                {corner - 1, corner + size + 1},
                {(from_pen - 1.0f) / em, (from_pen + Vec2(size + 1)) / em}};
    }

    glm::ivec2 Reserve(glm::ivec2 cell) {
        // A shelf is as high as its tallest cell; the next one starts above that.
        if (next_.x + cell.x > kAtlasSize) next_ = {0, shelf_top_};
        if (!texture_ || next_.y + cell.y > kAtlasSize) {
            *this = {};
            texture_ = Texture::Create(kAtlasSize, kAtlasSize);
        }
        const glm::ivec2 corner = next_;
        next_.x += cell.x;
        shelf_top_ = std::max(shelf_top_, corner.y + cell.y);
        return corner;
    }

    TextureRef texture_;
    std::map<Key, Glyph> glyphs_;
    glm::ivec2 next_{0};
    int shelf_top_ = 0;
};

}  // namespace

// An outline too thin for a pixel still gets one: 0.004 ems at 50 pixels is 0.2, drawn as 1.
const Glyph& Get(const Font& font, char32_t letter, float screen_pixels, float outline) {
    static Atlas atlas;
    const int pixels = RasterSize(screen_pixels);
    return atlas.Get(font, letter, pixels, outline > 0 ? std::max(1, int(std::lround(outline * pixels))) : 0);
}

}  // namespace engine::GlyphAtlas
