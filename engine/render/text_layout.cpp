/*
 * Turns UTF-8 text into glyph positions inside a box. TextLayout::Of cleans the text, picks a
 * size, lets Paragraph break it into lines, then aligns the lines and walks a pen along each.
 * Paragraph works in ems, so font size enters only through the line limit and when its results are
 * scaled back to box units.
 */
#include "engine/render/text_layout.h"

#include <limits>

#include "engine/core/utf8.h"
#include "engine/scene/schema.h"

namespace engine {
namespace {

// From full size down to a tenth this takes at most 45 attempts, each of which breaks the text
// anew.
constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestShrink = 0.1f;
constexpr float kSlack = 1e-3f;  // ems: a box measured for a text must hold it
constexpr float kUnlimited = std::numeric_limits<float>::infinity();

// Text broken into lines. All lengths are in ems.
class Paragraph {
public:
    // The letters are a view into the text given to the constructor, which must outlive the
    // paragraph.
    struct Line {
        std::u32string_view letters;
        float width;
    };

    Paragraph(std::u32string_view text, const Font& font, float limit) : font_(font), limit_(limit + kSlack) {
        // The `<=` gives an empty text one line, and a text that ends in a newline an empty last
        // one.
        for (std::size_t start = 0; start <= text.size();) {
            const std::size_t end = std::min(text.find(U'\n', start), text.size());
            Wrap(text.substr(start, end - start));
            start = end + 1;
        }
    }

    // From the pen of one letter to that of the next.
    float Step(std::u32string_view letters, std::size_t index) const {
        // The last letter of a line has no neighbour to kern with, even if the text goes on in the
        // next line.
        const bool last = index + 1 == letters.size();
        return font_.Advance(letters[index]) + (last ? 0 : font_.Kerning(letters[index], letters[index + 1]));
    }

    Vec2 Size() const {
        float width = 0;
        for (const Line& line : lines) width = std::max(width, line.width);
        return {width, lines.size() * kLineSpacing};
    }

    std::vector<Line> lines;
    bool split_a_word = false;

private:
    void Wrap(std::u32string_view rest) {
        // Runs at least once, so that an empty line still takes up its height.
        do {
            const auto letters = rest.substr(0, LineLength(rest));
            float width = 0;
            for (std::size_t i = 0; i < letters.size(); ++i) width += Step(letters, i);
            lines.push_back({letters, width});
            // Drops the spaces at the break, so that the next line starts with a letter. Spaces
            // that open the text stay.
            rest.remove_prefix(std::min(rest.find_first_not_of(U' ', letters.size()), rest.size()));
        } while (!rest.empty());
    }

    // Returns how many letters go on the next line. With a limit of 5 and letters 1 wide, "abc
    // defg" overflows at 'e', and the result is 3, the place of the space.
    std::size_t LineLength(std::u32string_view text) {
        std::size_t last_break = 0;
        float pen = 0;
        for (std::size_t i = 0; i < text.size(); pen += Step(text, i++)) {
            // The first letter is taken even if it is too wide; otherwise Wrap would never
            // advance.
            if (i == 0) continue;
            const bool space = text[i] == U' ';
            // A line may end before the first space of a run or after a hyphen.
            if (space ? text[i - 1] != U' ' : text[i - 1] == U'-') last_break = i;
            // A space never overflows: it may hang over the edge, as Wrap drops it at a break.
            if (space || pen + font_.Advance(text[i]) <= limit_) continue;
            split_a_word |= last_break == 0;
            return last_break > 0 ? last_break : i;
        }
        return text.size();
    }

    const Font& font_;
    float limit_;
};

const Font& FontOf(const TextStyle& style) {
    return style.font ? *style.font : Font::Default();
}

std::u32string Printable(std::string_view text) {
    std::u32string letters = Utf8::Letters(text);
    // Tabs must become spaces before the next step, which removes control characters. That step
    // also drops the '\r' of "\r\n".
    std::replace(letters.begin(), letters.end(), U'\t', U' ');
    std::erase_if(letters, [](char32_t letter) { return letter < U' ' && letter != U'\n'; });
    return letters;
}

Paragraph Break(std::u32string_view letters, const TextStyle& style, float width) {
    // The limit is in ems, so the width is divided by the font size. Without a limit only newlines
    // break lines.
    return {letters, FontOf(style), style.wrap && width > 0 ? width / style.size : kUnlimited};
}

float FittingSize(std::u32string_view letters, TextStyle style, Vec2 room) {
    // A size of 32 with `min_size` 0 may shrink to 3.2; a `min_size` above the size leaves the
    // size as it is.
    const float smallest = std::min(style.size, std::max(style.min_size, style.size * kSmallestShrink));
    for (; style.size > smallest; style.size *= kShrinkStep) {
        const Paragraph paragraph = Break(letters, style, room.x);
        const Vec2 needed = (paragraph.Size() - kSlack) * style.size;
        // A split word counts as not fitting, although its pieces stay within the width.
        if (!paragraph.split_a_word && needed.x <= room.x && needed.y <= room.y) return style.size;
    }
    // Not tested against the room, so the text can still stick out of the box.
    return smallest;
}

}  // namespace

void TextStyle::Describe(Schema& schema) {
    schema.Optional("font", font);
    schema.Optional("size", size, kSize);
    schema.Optional("color", color);
    schema.Optional("align", align);
    schema.Optional("vertical_align", vertical_align);
    schema.Optional("wrap", wrap);
    schema.Optional("shrink", shrink);
    schema.Optional("min_size", min_size, kSize);
    schema.Optional("outline", outline, kSize);
    schema.Optional("outline_color", outline_color);
}

TextLayout TextLayout::Of(std::string_view text, const TextStyle& style, const Rect& box) {
    const std::u32string letters = Printable(text);
    TextLayout layout{style};
    layout.style.font = &FontOf(style);
    if (style.shrink) layout.style.size = FittingSize(letters, style, box.Size());
    const float em = layout.style.size;
    const Paragraph paragraph = Break(letters, layout.style, box.Size().x);

    // Both alignments count 0, 1, 2 from the top left, in halves of the spare room.
    const Vec2 shift = Vec2(int(style.align), int(style.vertical_align)) / 2.0f;
    const Vec2 size = paragraph.Size() * em;
    // The spare room is negative for a text larger than the box, so a centred one sticks out
    // equally on both sides.
    const Vec2 top_left = Vec2(box.min.x, box.max.y) + (box.Size() - size) * shift * Vec2(1, -1);
    layout.bounds = {top_left - Vec2(0, size.y), top_left + Vec2(size.x, 0)};
    layout.lines = int(paragraph.lines.size());

    // Capitals stand in the middle of their line, so that labels look centred in any font.
    float baseline = top_left.y - (kLineSpacing + layout.style.font->CapitalHeight()) / 2 * em;
    for (const Paragraph::Line& line : paragraph.lines) {
        // Lines are aligned within the widest one, which itself starts at the left of the bounds.
        Vec2 pen(top_left.x + (size.x - line.width * em) * shift.x, baseline);
        for (std::size_t i = 0; i < line.letters.size(); ++i) {
            // Spaces yield no glyph but still move the pen.
            if (line.letters[i] != U' ') layout.glyphs.push_back({line.letters[i], pen});
            pen.x += paragraph.Step(line.letters, i) * em;
        }
        baseline -= kLineSpacing * em;
    }
    return layout;
}

}  // namespace engine
