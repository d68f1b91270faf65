#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/named_enum.h"

namespace engine {

class Schema;
class Value;

// A typeface in "fonts/NAME.ttf", kept for the run. Needs no graphics context.
class Font {
public:
    static const Font* Find(const std::string& name);  // none if there is no such file
    static const Font& Default();                      // Comfortaa-Bold
    ~Font();

    // In ems.
    float Advance(char32_t letter) const;
    float Kerning(char32_t left, char32_t right) const;
    float CapitalHeight() const;

    // A letter's coverage at `pixels` to the em, top row first, and where it lies from the pen.
    struct Bitmap {
        int width = 0, height = 0, left = 0, top = 0;
        std::vector<unsigned char> coverage;
    };
    Bitmap Rasterize(char32_t letter, int pixels, int outline_pixels) const;

private:
    struct Face;
    explicit Font(std::unique_ptr<Face> face);
    std::unique_ptr<Face> face_;
};

void Decode(const Value& value, const Font*& out);  // "Andika-Bold"

NAMED_ENUM(TextAlign, left, center, right);
NAMED_ENUM(TextVerticalAlign, top, middle, bottom);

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
    float line_spacing = 1.2f;  // ems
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
    // The room that the text needs at its full size; `width` 0 breaks lines only at line feeds.
    static Vec2 Measure(std::string_view text, const TextStyle& style, float width = 0);

    TextStyle style;  // with the font and size that were used
    std::vector<Glyph> glyphs;
    Rect bounds;
    int lines = 0;
    Vec2 end;  // the pen after the last letter, for a caret
};

// A malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace engine
