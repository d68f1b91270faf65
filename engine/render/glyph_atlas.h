#pragma once

#include "engine/core/math.h"
#include "engine/render/font.h"
#include "engine/render/texture.h"

// Letters rasterised on demand into a shared texture, which starts afresh when it is full.
namespace engine::GlyphAtlas {

struct Glyph {
    TextureRef texture;  // none for a letter that draws nothing
    Rect texels;
    Rect place;  // ems from the pen
};

// For a letter whose em covers `screen_pixels`, grown by `outline` ems. Valid until the next call.
const Glyph& Get(const Font& font, char32_t letter, float screen_pixels, float outline);

}  // namespace engine::GlyphAtlas
