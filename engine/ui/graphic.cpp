/*
 * Paints images and texts into the rectangle that the canvas passes in, and describes their
 * settings to the schema. An image chooses the painter's call by its mode and by whether it has a
 * sprite. A text keeps its last layout and makes a new one when the values it was made from
 * differ.
 */
#include "engine/ui/graphic.h"

#include "engine/core/roster.h"
#include "engine/scene/schema.h"

namespace engine {
namespace {

std::string WithoutBoldTags(std::string text) {
    for (const std::string_view tag : {"<b>", "</b>"}) {
        // The search goes on where the tag was, because the rest of the text has moved up to that
        // place.
        for (auto at = text.find(tag); at != std::string::npos; at = text.find(tag, at))
            text.erase(at, tag.size());
    }
    return text;
}

Rect FittedInside(const Rect& area, Vec2 shape) {
    // How often the shape fits each way; the smaller number counts. A 50 x 50 shape in 200 x 100
    // has 4 and 2, and becomes 100 x 100.
    const Vec2 room = area.Size() / shape;
    return Rect::Around(area.Center(), shape * std::min(room.x, room.y));
}

}  // namespace

void Graphic::Describe(Schema& schema) {
    schema.Optional("color", color);
    schema.Optional("touchable", touchable);
    schema.Optional("touch_padding", touch_padding, kSize);
}

void UiImage::Paint(Painter& painter, const Rect& area, Color tint) {
    const Rect rect = keep_aspect && sprite ? FittedInside(area, sprite->Size()) : area;
    const float unit = Sprite::kPixelsPerUnit * border_scale;
    // Sliced and tiled need a sprite and fall back to stretched without one; the other two calls
    // take a null sprite.
    if (mode == Mode::filled) {
        painter.DrawFilled(sprite.get(), rect, fill, tint);
    } else if (mode == Mode::sliced && sprite) {
        painter.DrawSliced(*sprite, rect, tint, unit);
    } else if (mode == Mode::tiled && sprite) {
        painter.DrawTiled(*sprite, rect, tint, unit);
    } else {
        painter.DrawStretched(sprite.get(), rect, tint);
    }
}

void UiImage::Describe(Schema& schema) {
    Graphic::Describe(schema);
    schema.Optional("sprite", sprite);
    schema.Optional("mode", mode);
    schema.Optional("keep_aspect", keep_aspect);
    schema.Optional("border_scale", border_scale);
    schema.Optional("fill_method", fill.method);
    schema.Optional("fill_origin", fill.origin);
    schema.Optional("fill_amount", fill.amount);
}

void UiImage::OnLoaded() {
    // Fetched even without a sprite, as this override replaces the base method that does so.
    UiRect& rect = Rectangle();
    if (sprite) rect.SuggestSize(sprite->Size() * Sprite::kPixelsPerUnit);
}

void UiImage::OnEnable() {
    Roster<UiImage>::Join(*this);
}

void UiImage::OnDisable() {
    Roster<UiImage>::Leave(*this);
}

void UiText::Paint(Painter& painter, const Rect& area, Color tint) {
    Painted wanted{text, style, area};
    // The alpha is kept out of the layout and given at drawing, so a fading text does not need a
    // new layout for each step.
    wanted.style.color = tint.WithAlpha(1);
    if (painted_ != wanted) {
        layout_ = TextLayout::Of(rich_text ? WithoutBoldTags(text) : text, wanted.style, area);
        painted_ = std::move(wanted);
    }
    // Only the alpha applies to the outline too.
    painter.DrawText(layout_, Color::White().WithAlpha(tint.a));
}

void UiText::Describe(Schema& schema) {
    Graphic::Describe(schema);
    style.Describe(schema);
    schema.Optional("text", text);
}

}  // namespace engine
