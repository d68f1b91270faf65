/*
 * Keeps a picture's texels in memory, either handed over at creation or decoded from an atlas at
 * the first Read. Pixel, SetPixel and Copy go through Read, and changes go through EditRows, which
 * also notes the rows to upload.
 */
#include "engine/render/texture.h"

#include <fstream>
#include <set>

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/render/qoi.h"
#include "engine/scene/assets.h"

namespace engine {

TextureRef Texture::Create(Image image) {
    if (image.texels.empty()) throw ArgumentException("A texture needs at least one texel.");
    TextureRef texture(new Texture(image.width, image.height));
    texture->image_ = std::move(image);
    return texture;
}

TextureRef Texture::Create(int width, int height, Color fill) {
    return Create(Image(width, height, Texel::From(fill)));
}

TextureRef Texture::FromAtlas(Baked source, int width, int height) {
    TextureRef texture(new Texture(width, height));
    texture->baked_ = std::move(source);
    return texture;
}

Color Texture::Pixel(int x, int y) const {
    return Read().At(std::clamp(x, 0, width_ - 1), std::clamp(y, 0, height_ - 1)).ToColor();
}

void Texture::SetPixel(int x, int y, Color color) {
    // The test comes first, so that an ignored write neither marks rows as changed nor gives up
    // the atlas source.
    if (Read().Contains(x, y)) EditRows(y, y + 1).At(x, y) = Texel::From(color);
}

const Image& Texture::Read() const {
    if (!image_) {
        image_ = DecodeBaked();
        // Stored texels are premultiplied, while `image_` holds straight alpha.
        for (Texel& texel : image_->texels) texel = texel.Straightened();
    }
    return *image_;
}

Image& Texture::EditRows(int first, int end) {
    // Must come before the reset, because decoding needs `baked_`.
    Read();
    baked_.reset();
    // Equal ends mean no changes yet; their zeros must not widen the range. Rows 2 to 5 followed
    // by 8 to 9 give 2 to 9.
    const bool had_changes = changed_first_ < changed_end_;
    changed_first_ = std::max(0, had_changes ? std::min(first, changed_first_) : first);
    changed_end_ = std::min(height_, had_changes ? std::max(end, changed_end_) : end);
    return *image_;
}

Image Texture::Copy(int x, int y, int width, int height) const {
    if (x < 0 || y < 0 || x + width > width_ || y + height > height_) {
        throw ArgumentException("The rectangle leaves the texture.");
    }
    Image copy(width, height);
    for (int row = 0; row < height; ++row) std::copy_n(&Read().At(x, y + row), width, &copy.At(0, row));
    return copy;
}

Image Texture::DecodeBaked() const {
    std::string bytes(baked_->bytes, '\0');
    // An atlas that cannot be found or read gets no branch of its own: the buffer goes to the
    // decoder as it is.
    std::ifstream atlas(Assets::Find(baked_->atlas).value_or(""), std::ios::binary);
    atlas.seekg(baked_->first_byte).read(bytes.data(), baked_->bytes);
    if (auto image = DecodeQoi(bytes, width_, height_)) return std::move(*image);
    static std::set<std::string> reported;  // one line for an atlas cut short, not one a picture
    if (reported.insert(baked_->atlas).second)
        Log::Error(baked_->atlas + ": a picture is missing or damaged");
    // A refused picture still has its full size, so callers can index it as usual.
    return Image(width_, height_);
}

}  // namespace engine
