/*
 * Runs an overlay whose widgets are called anew every frame. OnLateUpdate() reads the pointer,
 * empties the item list and calls OnImmediate(); widget calls made there add items to the list and
 * answer at once from the pointer's state, and Draw() paints the list in the order of the calls.
 * Boxes are measured from the top left with y downwards, and OnScreen() turns them into screen
 * rectangles with y upwards. Between BeginScroll() and EndScroll() boxes are shifted and clipped.
 */
#include "engine/ui/immediate_overlay.h"

#include <limits>

#include "engine/core/utf8.h"
#include "engine/input/input.h"
#include "engine/render/painter.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

// In screen pixels: a pointer released this far from its press was dragging and does not click.
constexpr float kClickSlack = 10;
constexpr Color kPanel{0.1f, 0.1f, 0.12f, 0.75f};
constexpr Color kKnob{0.9f, 0.9f, 0.9f, 1};
constexpr std::pair<std::string_view, Color> kColorTags[] = {
    {"<color=red>", {1, 0.25f, 0.2f, 1}}, {"<color=orange>", {1, 0.65f, 0, 1}}, {"</color>", Color::White()}};
constexpr std::string_view kIgnoredTags[] = {"<b>", "</b>"};  // the font is bold already

struct TextRun {
    std::string text;
    Color color;
};

// Cuts the tag off the front of the caller's view and tells whether it was there.
bool SkipTag(std::string_view& text, std::string_view tag) {
    if (!text.starts_with(tag)) return false;
    text.remove_prefix(tag.size());
    return true;
}

std::vector<TextRun> SplitAtTags(std::string_view text) {
    // One run exists from the start, so letters before the first tag have a place.
    // "a<color=red>b</color>" gives "a", "b" and an empty run.
    std::vector<TextRun> runs(1);
    while (!text.empty()) {
        const std::size_t length = text.size();
        for (const auto& [tag, color] : kColorTags) {
            if (SkipTag(text, tag)) runs.push_back({"", color});
        }
        for (std::string_view tag : kIgnoredTags) SkipTag(text, tag);
        // Something was cut off, so look for tags again before taking a letter: another one may
        // follow directly, or the text may have ended.
        if (text.size() != length) continue;
        runs.back().text += text.front();
        text.remove_prefix(1);
    }
    return runs;
}

std::string WithoutTags(std::string_view text) {
    std::string plain;
    for (const TextRun& run : SplitAtTags(text)) plain += run.text;
    return plain;
}

bool IsBlank(char32_t letter) {
    // Line breaks and other control characters count as blank too.
    return letter <= U' ';
}

}  // namespace

ImmediateOverlay::ImmediateOverlay() {
    order = std::numeric_limits<int>::max();
}

std::vector<std::string> ImmediateOverlay::Texts() const {
    std::vector<std::string> texts;
    for (const Item& item : items_) {
        if (!item.text.empty()) texts.push_back(WithoutTags(item.text));
    }
    return texts;
}

void ImmediateOverlay::Draw(Painter& painter) {
    for (const Item& item : items_) {
        // Set for every item, so that one without a clip does not keep that of the item before.
        painter.SetClip(item.clip);
        if (item.background.a > 0) painter.DrawRect(item.rect, item.background);
        if (!item.text.empty()) DrawText(painter, item);
    }
}

Rect ImmediateOverlay::Bounds() const {
    return Screen::Bounds();
}

void ImmediateOverlay::OnLateUpdate() {
    // In the frame of the press the old position belongs to an earlier touch; a step from there
    // would make a scrolled view jump.
    const bool moving = Input::PointerHeld() && !Input::PointerPressed();
    pointer_step_ = moving ? Input::PointerPosition() - pointer_ : Vec2(0);
    pointer_ = Input::PointerPosition();
    if (Input::PointerPressed()) press_position_ = pointer_;
    items_.clear();
    // A scroll left open in the last frame must not shift or clip this one's boxes.
    EndScroll();
    OnImmediate();
}

void ImmediateOverlay::Label(Box box, const std::string& text) {
    items_.push_back({OnScreen(box), Color::Clear(), text, false, clip_});
}

bool ImmediateOverlay::PushButton(Box box, const std::string& text) {
    const Rect rect = OnScreen(box);
    items_.push_back({rect, kPanel, text, true, clip_});
    // Inside a scrolled view the pointer must also be within the clip, so a button's hidden part
    // does not click. Without a clip the button's own rectangle stands in and changes nothing.
    return Input::PointerReleased() && rect.Contains(pointer_) && clip_.value_or(rect).Contains(pointer_) &&
           Distance(pointer_, press_position_) < kClickSlack;
}

float ImmediateOverlay::HorizontalSlider(Box box, float value, float min, float max) {
    const Rect rect = OnScreen(box);
    // What counts is where the press began, so the finger may slide off the box and still move the
    // knob.
    if (Input::PointerHeld() && rect.Contains(press_position_)) {
        value = Lerp(min, max, std::clamp((pointer_.x - rect.min.x) / box.width, 0.0f, 1.0f));
    }
    const float knob_x = Lerp(rect.min.x, rect.max.x, std::clamp((value - min) / (max - min), 0.0f, 1.0f));
    items_.push_back({Rect::Around(rect.Center(), {box.width, box.height / 3}), kPanel, "", false, clip_});
    items_.push_back(
        {Rect::Around({knob_x, rect.Center().y}, {box.height / 3, box.height}), kKnob, "", false, clip_});
    return value;
}

float ImmediateOverlay::BeginScroll(Box view, float scrolled, float content_height) {
    // Taken before origin_ changes, since OnScreen() adds it.
    clip_ = OnScreen(view);
    // Moving the finger up, where screen y grows, scrolls further down the content.
    if (clip_->Contains(press_position_)) scrolled += pointer_step_.y;
    // Content of 900 in a view of 600 scrolls from 0 to 300; content shorter than the view stays
    // at 0.
    scrolled = std::clamp(scrolled, 0.0f, std::max(0.0f, content_height - view.height));
    // With a view at y = 50 scrolled by 100 the origin is -50, so a box at 120 in the content
    // appears at 70.
    origin_ = {view.x, view.y - scrolled};
    return scrolled;
}

void ImmediateOverlay::EndScroll() {
    clip_.reset();
    origin_ = Vec2(0);
}

float ImmediateOverlay::LineHeight() const {
    return font_size * kLineSpacing;
}

Rect ImmediateOverlay::OnScreen(Box box) const {
    // On a screen 1000 high a box at y = 100 with height 50 reaches from 850 up to 900.
    const float left = origin_.x + box.x, top = Screen::Size().y - origin_.y - box.y;
    return {{left, top - box.height}, {left + box.width, top}};
}

// The text is laid out as a whole, and then its letters are dealt out to the coloured runs.
void ImmediateOverlay::DrawText(Painter& painter, const Item& item) const {
    const TextStyle style{
        .size = font_size,
        .align = item.centered ? TextAlign::center : TextAlign::left,
        .vertical_align = item.centered ? TextVerticalAlign::middle : TextVerticalAlign::top,
        .shrink = item.centered,
        .outline = font_size / 12};
    TextLayout layout = TextLayout::Of(WithoutTags(item.text), style, item.rect);
    auto letters = std::move(layout.glyphs);
    // Blanks are dropped here and left out of the count below, so the two agree whatever the
    // layout does with spaces and line breaks.
    std::erase_if(letters, [](const TextLayout::Glyph& glyph) { return IsBlank(glyph.letter); });

    auto next = letters.begin();
    for (const TextRun& run : SplitAtTags(item.text)) {
        const auto wanted = std::ranges::count_if(Utf8::Letters(run.text), std::not_fn(IsBlank));
        // Stops at the last glyph, should the layout hold fewer letters than the text.
        const auto end = next + std::min(wanted, letters.end() - next);
        // Takes this run's letters and moves `next` on to where the following run begins. The
        // glyphs keep the places they got in the whole text.
        layout.glyphs.assign(std::exchange(next, end), end);
        painter.DrawText(layout, run.color);
    }
}

}  // namespace engine
