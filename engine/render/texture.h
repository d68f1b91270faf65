#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/image.h"

namespace engine {

class Texture;
using TextureRef = std::shared_ptr<Texture>;

// A picture that can be drawn. Its texels live in memory and need no graphics context; changes reach
// the screen when it is next drawn.
class Texture {
public:
    static TextureRef Create(Image image);
    static TextureRef Create(int width, int height, Color fill = Color::Clear());
    // Where a baked picture lies in its atlas. It is decoded only when it is drawn or read.
    struct Baked {
        std::string atlas;
        int first_byte = 0, bytes = 0;
    };
    static TextureRef FromAtlas(Baked source, int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    Vec2 Size() const { return Vec2(width_, height_); }

    // Coordinates outside are clamped to the edge when reading and ignored when writing.
    Color Pixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);

    const Image& Read() const;
    // For changing many texels, but not the size. Call it again in each frame that changes any.
    Image& Edit() { return EditRows(0, height_); }
    Image& EditRows(int first, int end);  // cheaper to draw afterwards

    Image Copy(int x, int y, int width, int height) const;

private:
    friend class GlDevice;
    Texture(int width, int height) : width_(width), height_(height) {}

    Image DecodeBaked() const;  // premultiplied, as stored

    int width_, height_;
    std::optional<Baked> baked_;  // none once the texels may differ from the file's
    mutable std::optional<Image> image_;
    int changed_first_ = 0, changed_end_ = 0;  // rows, since the last upload
    std::shared_ptr<struct GlTexture> picture_, mask_;
};

}  // namespace engine
