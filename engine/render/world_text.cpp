/*
 * Lays the text out anew for each Draw and each Bounds, in a box around the object's origin, so
 * that changes to its fields need no notice and both calls agree on the place.
 */
#include "engine/render/world_text.h"

#include "engine/render/painter.h"
#include "engine/scene/schema.h"

namespace engine {

void WorldText::Draw(Painter& painter) {
    painter.SetTransform(Owner().LocalToWorld());
    painter.DrawText(Layout());
}

Rect WorldText::Bounds() const {
    return Owner().LocalToWorld().Bounds(Layout().bounds);
}

void WorldText::Describe(Schema& schema) {
    Renderer::Describe(schema);
    schema.Optional("text", text);
    schema.Optional("box", box, kSize);
    style.Describe(schema);
}

TextLayout WorldText::Layout() const {
    return TextLayout::Of(text, style, Rect::Around(Vec2(0), box));
}

}  // namespace engine
