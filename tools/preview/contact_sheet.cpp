/*
 * Builds one picture out of many captioned objects. AddCell gives the caller an object to fill;
 * Draw then measures them all, scales and moves each into its place in a grid, adds the captions
 * and takes the picture through a camera made for it. The grid starts at the origin and grows to
 * the right and downwards, so its rows lie at negative y.
 */
#include "tools/preview/contact_sheet.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/render/world_text.h"

namespace preview {

using namespace engine;

namespace {

// The sheet is laid out in pixels, one to a world unit.
constexpr float kMargin = 8;
constexpr float kCaptionHeight = 22;
constexpr float kCaptionSize = 14;
constexpr int kCaptionOrder = 30000;
constexpr float kLargestScale = 2 * 100;  // twice the size as drawn
constexpr float kTallestPicture = 1.3f;   // of a cell's width
constexpr float kLargestSide = 8192;

Rect BoundsOf(const Object& object) {
    std::optional<Rect> all;
    for (const Renderer* renderer : object.GetAllInChildren<Renderer>()) {
        const Rect bounds = renderer->Bounds();
        if (renderer->IsRunning() && bounds.Size() != Vec2(0)) all = all ? all->United(bounds) : bounds;
    }
    // A tiny square stands in for an object that shows nothing, so that no scale is divided by
    // zero.
    return all.value_or(Rect::Around(Vec2(0), Vec2(0.01f)));
}

void AddCaption(const std::string& caption, Vec2 center, float width) {
    Object& object = Object::Create("Caption");
    object.SetPosition(center);
    auto& text = object.Add<WorldText>();
    text.text = caption;
    text.style = {.font = Font::Find("Andika-Bold"),
                  .size = kCaptionSize,
                  .color = Color::Black(),
                  .wrap = false,
                  .shrink = true};
    text.box = {width, kCaptionHeight};
    text.order = kCaptionOrder;
}

Image Photograph(Vec2 size, Color background) {
    // Rounded up, so that a fraction of a pixel does not cut off the last row or column.
    size = glm::ceil(size);
    if (size.y > kLargestSide) throw std::runtime_error("too many cells for one picture: choose fewer");
    Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
    Object& object = Object::Create("Camera");
    object.SetPosition(Vec2(size.x, -size.y) / 2.0f);
    auto& camera = object.Add<Camera>();
    // Half the height, so that one world unit fills one pixel.
    camera.size = size.y / 2;
    camera.background = background;
    return Graphics::Capture();
}

}  // namespace

Object& ContactSheet::AddCell(std::string caption) {
    // Items in braces are evaluated from left to right, so the object gets its name before the
    // caption is moved away.
    cells_.push_back({&Object::Create(caption), std::move(caption)});
    return *cells_.back().object;
}

Image ContactSheet::Draw(const Layout& layout) {
    if (cells_.empty()) throw std::runtime_error("there is nothing to show");
    Rect all = BoundsOf(*cells_.front().object);
    for (const Cell& cell : cells_) all = all.United(BoundsOf(*cell.object));

    const int count = static_cast<int>(cells_.size());
    const int columns = std::min(layout.columns, count);
    const float room_width = static_cast<float>(layout.width / columns) - 2 * kMargin;
    const float aspect = layout.common_frame ? std::min(all.Size().y / all.Size().x, kTallestPicture) : 0.75f;
    const Vec2 room(room_width, std::min(room_width * aspect, all.Size().y * kLargestScale));
    // A width of 800 with 4 columns and an aspect of 0.75 gives a room of 184 by 138 and a step of
    // 200 by 176.
    const Vec2 step = room + Vec2(2 * kMargin, 2 * kMargin + kCaptionHeight);

    for (int i = 0; i < count; ++i) {
        Object& object = *cells_[i].object;
        const Rect frame = layout.common_frame ? all : BoundsOf(object);
        // In that room a frame of 0.5 by 0.5 would fit at 276, but is held at 200. With a common
        // frame all cells get the same scale, so their sizes can be compared.
        const float scale = std::min({room.x / frame.Size().x, room.y / frame.Size().y, kLargestScale});
        // The middle of the cell's upper edge: in 4 columns, cell 5 lies 1.5 steps to the right
        // and one down.
        const Vec2 top = Vec2(i % columns + 0.5f, -(i / columns)) * step;
        object.SetLocalScale(scale);
        // Puts the middle of the frame, not the object's origin, at the middle of the room. This
        // holds for an object measured at the origin and at scale 1.
        object.SetPosition(top - Vec2(0, kMargin + room.y / 2) - frame.Center() * scale);
        AddCaption(cells_[i].caption, top - Vec2(0, step.y - kMargin - kCaptionHeight / 2), room.x);
    }
    // The row count is rounded up: 9 cells in 4 columns take 3 rows.
    return Photograph(Vec2(columns, (count + columns - 1) / columns) * step, layout.background);
}

}  // namespace preview
