/*
 * Lays a rectangle's active child rectangles out in one line, in the owner's local space with y
 * pointing up. Arrange sizes the cells, measures the line, fits its own rectangle and places the
 * cells, in that order, because each stage reads sizes that the one before may have changed.
 */
#include "engine/ui/layout_group.h"

#include "engine/core/roster.h"
#include "engine/scene/schema.h"

namespace engine {
namespace {

std::vector<UiRect*> ActiveRects(const Object& parent) {
    std::vector<UiRect*> rects;
    for (const Object* child : parent.Children()) {
        auto* rect = child->Get<UiRect>();
        if (rect && child->IsActiveSelf()) rects.push_back(rect);
    }
    return rects;
}

// The room that the cells take one after another along `axis`.
Vec2 LineSize(const std::vector<UiRect*>& cells, int axis, float spacing) {
    Vec2 size(0);
    // Cancels the one gap too many that the loop adds: widths 30 and 40 with spacing 5 give -5 +
    // 35 + 45 = 75.
    size[axis] = -spacing;
    for (const UiRect* cell : cells) {
        size[axis] += cell->Size()[axis] + spacing;
        size[1 - axis] = std::max(size[1 - axis], cell->Size()[1 - axis]);
    }
    return size;
}

}  // namespace

void LayoutGroup::Arrange() {
    const auto cells = ActiveRects(Owner());
    if (cells.empty()) return;
    const int axis = flow == Flow::row ? 0 : 1;
    UiRect& own = UiRect::Of(Owner());

    if (share_space) {
        Vec2 share = own.Size() - 2 * padding;
        // Four cells in 130 units with spacing 10 get (130 + 10) / 4 - 10 = 25 each.
        share[axis] = (share[axis] + spacing) / static_cast<float>(cells.size()) - spacing;
        for (UiRect* cell : cells) cell->SetSize(share);
    }
    const Vec2 line = LineSize(cells, axis, spacing);
    if (fit_size) own.SetSize(line + 2 * padding);

    const Vec2 spare = own.Size() - 2 * padding - line;
    // The line's top left corner, hence the added line.y. The spare room is negative when the
    // cells overflow.
    Vec2 top_left = own.Area().min + padding + spare * align.min + Vec2(0, line.y);
    for (UiRect* cell : cells) {
        Vec2 room = line;
        room[axis] = cell->Size()[axis];
        const Vec2 corner = top_left - Vec2(0, room.y);
        // Taking away Area().min turns a corner into the pivot's position: a cell 40 wide with its
        // pivot in the middle and its corner at 10 goes to 30.
        cell->Owner().SetLocalPosition(corner + (room - cell->Size()) * align.min - cell->Area().min);
        top_left += flow == Flow::row ? Vec2(room.x + spacing, 0) : Vec2(0, -room.y - spacing);
    }
}

void LayoutGroup::Describe(Schema& schema) {
    schema.Optional("flow", flow);
    schema.Optional("spacing", spacing, kSize);
    schema.Optional("padding", padding, kSize);
    schema.Optional("align", align);
    schema.Optional("share_space", share_space);
    schema.Optional("fit_size", fit_size);
}

void LayoutGroup::OnEnable() {
    Roster<LayoutGroup>::Join(*this);
    Arrange();
}

void LayoutGroup::OnDisable() {
    Roster<LayoutGroup>::Leave(*this);
}

}  // namespace engine
