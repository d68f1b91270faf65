#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/named_enum.h"
#include "engine/render/font.h"

namespace engine {

class Schema;

NAMED_ENUM(TextAlign, left, center, right);
NAMED_ENUM(TextVerticalAlign, top, middle, bottom);

inline constexpr float kLineSpacing = 1.2f;  // ems from one baseline to the next

// Lengths are in the units of the box that the text is laid out in.
struct TextStyle {
    // Adds its keys to a component's own: call it from Describe.
    void Describe(Schema& schema);
    bool operator==(const TextStyle&) const = default;

    const Font* font = nullptr;  // none: the default
    float size = 32;             // of the em
    Color color = Color::White();
    TextAlign align = TextAlign::center;
    TextVerticalAlign vertical_align = TextVerticalAlign::middle;
    bool wrap = true;
    bool shrink = false;  // until it fits the box, but not below `min_size`
    float min_size = 0;
    float outline = 0;
    Color outline_color = Color::Black();
};

// UTF-8 text broken into lines and placed in a box, y up. Keep it while nothing changes.
struct TextLayout {
    struct Glyph {
        char32_t letter;
        Vec2 pen;  // on the baseline
    };

    static TextLayout Of(std::string_view text, const TextStyle& style, const Rect& box);

    TextStyle style;  // with the font and size that were used
    std::vector<Glyph> glyphs;
    Rect bounds;
    int lines = 0;
};

}  // namespace engine
