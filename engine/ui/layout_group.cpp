#include "engine/ui/layout_group.h"

#include <numeric>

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

// Each column is as wide, and each row as high, as its largest cell.
struct Table {
    Table(const std::vector<UiRect*>& cells, int columns)
        : widths(columns), heights((cells.size() + columns - 1) / columns) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            widths[i % columns] = std::max(widths[i % columns], cells[i]->Size().x);
            heights[i / columns] = std::max(heights[i / columns], cells[i]->Size().y);
        }
    }

    // From the table's top left to that of a cell.
    Vec2 DistanceTo(std::size_t column, std::size_t row, float spacing) const {
        return Vec2(std::accumulate(widths.begin(), widths.begin() + column, 0.0f),
                    std::accumulate(heights.begin(), heights.begin() + row, 0.0f)) +
               Vec2(column, row) * spacing;
    }
    Vec2 Size(float spacing) const { return DistanceTo(widths.size(), heights.size(), spacing) - spacing; }

    std::vector<float> widths, heights;
};

}  // namespace

void LayoutGroup::Arrange() {
    const auto cells = ActiveRects(Owner());
    const int count = static_cast<int>(cells.size());
    if (count == 0) return;
    const int across = flow == Flow::row ? count : flow == Flow::column ? 1 : std::clamp(columns, 1, count);
    UiRect& own = UiRect::Of(Owner());

    if (share_space) {
        const Vec2 counts(across, (count + across - 1) / across);
        const Vec2 share = (own.Size() - 2 * padding + spacing) / counts - spacing;
        for (UiRect* cell : cells) cell->SetSize(share);
    }
    const Table table(cells, across);
    if (fit_size) own.SetSize(table.Size(spacing) + 2 * padding);

    const Vec2 spare = own.Size() - 2 * padding - table.Size(spacing);
    const Vec2 top_left = own.Area().min + padding + spare * align.min + Vec2(0, table.Size(spacing).y);
    for (int i = 0; i < count; ++i) {
        const int column = i % across, row = i / across;
        const Vec2 room(table.widths[column], table.heights[row]);
        const Vec2 corner = top_left + table.DistanceTo(column, row, spacing) * Vec2(1, -1) - Vec2(0, room.y);
        cells[i]->Owner().SetLocalPosition(corner + (room - cells[i]->Size()) * align.min -
                                           cells[i]->Area().min);
    }
}

void LayoutGroup::Describe(Schema& schema) {
    schema.Optional("flow", flow);
    schema.Optional("columns", columns);
    schema.Optional("spacing", spacing);
    schema.Optional("padding", padding);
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
