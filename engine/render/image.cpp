/*
 * Converts texels between float colours, straight alpha and premultiplied alpha, and writes images
 * as PNG.
 */
#include "engine/render/image.h"

#include <png.h>

#include <fstream>

#include "engine/core/errors.h"

namespace engine {

Texel Texel::From(Color color) {
    const auto byte = [](float channel) {
        return std::uint8_t(std::clamp(channel, 0.0f, 1.0f) * 255 + 0.5f);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Texel Texel::Premultiplied() const {
    if (a == 255) return *this;
    // Adding 127 rounds to nearest: 200 at alpha 128 becomes 100.
    const auto scaled = [this](int channel) { return std::uint8_t((channel * a + 127) / 255); };
    return {scaled(r), scaled(g), scaled(b), a};
}

// Low bits lost in premultiplying do not come back: 100 at alpha 128 gives 199, not 200. Alpha 0
// has nothing to divide by, and the cap stops a channel above its alpha from wrapping.
Texel Texel::Straightened() const {
    if (a == 255 || a == 0) return *this;
    const auto scaled = [this](int channel) {
        return std::uint8_t(std::min(255, (channel * 255 + a / 2) / a));
    };
    return {scaled(r), scaled(g), scaled(b), a};
}

Image::Image(int width, int height, Texel fill) : width(width), height(height) {
    if (width < 0 || height < 0) throw ArgumentException("An image cannot have a negative size.");
    texels.assign(std::size_t(width) * height, fill);
}

std::string Image::EncodePng() const {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = width;
    png.height = height;
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;

    // A negative stride tells libpng that the rows run bottom up; the pointer still names the
    // start of the buffer.
    const int bottom_up_stride = -width * int(sizeof(Texel));
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, texels.data(), bottom_up_stride, nullptr)) {
        return {};
    }
    bytes.resize(size);
    return bytes;
}

bool Image::SavePng(const std::string& file) const {
    const std::string bytes = EncodePng();
    // Flushed here so that a failed write shows in the result.
    return !bytes.empty() && (std::ofstream(file, std::ios::binary) << bytes << std::flush);
}

}  // namespace engine
