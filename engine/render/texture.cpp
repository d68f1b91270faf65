#include "engine/render/texture.h"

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

TextureRef Texture::FromPage(std::string asset, int width, int height) {
    TextureRef texture(new Texture(width, height));
    texture->page_ = std::move(asset);
    return texture;
}

Color Texture::Pixel(int x, int y) const {
    return Read().At(std::clamp(x, 0, width_ - 1), std::clamp(y, 0, height_ - 1)).ToColor();
}

void Texture::SetPixel(int x, int y, Color color) {
    if (Read().Contains(x, y)) EditRows(y, y + 1).At(x, y) = Texel::From(color);
}

const Image& Texture::Read() const {
    if (!image_) image_ = Copy(0, 0, width_, height_);
    return *image_;
}

Image& Texture::EditRows(int first, int end) {
    Read();
    page_.clear();
    const bool had_changes = changed_first_ < changed_end_;
    changed_first_ = std::max(0, had_changes ? std::min(first, changed_first_) : first);
    changed_end_ = std::min(height_, had_changes ? std::max(end, changed_end_) : end);
    return *image_;
}

Image Texture::Copy(int x, int y, int width, int height) const {
    if (x < 0 || y < 0 || x + width > width_ || y + height > height_) {
        throw ArgumentException("The rectangle leaves the texture.");
    }
    // A whole page is not kept in memory for the sake of one copied sprite.
    const std::vector<Texel> decoded = image_ ? std::vector<Texel>() : DecodePage();
    const std::vector<Texel>& source = image_ ? image_->texels : decoded;

    Image copy(width, height);
    for (int row = 0; row < height; ++row) {
        std::copy_n(&source[std::size_t(y + row) * width_ + x], width, &copy.At(0, row));
    }
    if (!image_) {
        for (Texel& texel : copy.texels) texel = texel.Straightened();
    }
    return copy;
}

std::vector<Texel> Texture::DecodePage() const {
    if (auto texels = DecodeQoi(Assets::Read(page_).value_or(""), width_, height_)) return std::move(*texels);
    Log::Error(page_ + ": the picture is missing or damaged");
    return Image(width_, height_).texels;
}

}  // namespace engine
