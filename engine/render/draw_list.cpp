#include "engine/render/draw_list.h"

namespace engine {
namespace {

using Piece = DrawList::Piece;

struct Group {
    bool Covers(const Rect& area) const {
        return bounds.Overlaps(area) &&
               std::ranges::any_of(pieces, [&](const Piece* piece) { return piece->bounds.Overlaps(area); });
    }

    std::vector<const Piece*> pieces;
    Rect bounds;
};

// A piece may join an earlier group of its surface if nothing drawn in between touches it. (Software
// drivers pay for every texture that a shader could sample, so one call never takes several.)
Group& GroupFor(const Piece& piece, std::vector<Group>& groups) {
    for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
        if (group->pieces.front()->surface == piece.surface) return *group;
        if (group->Covers(piece.bounds)) break;
    }
    return groups.emplace_back(Group{{}, piece.bounds});
}

}  // namespace

void DrawList::Sort() {
    std::ranges::stable_sort(pieces, [](const Piece& a, const Piece& b) {
        return a.order != b.order ? a.order < b.order : a.depth > b.depth;
    });
}

std::vector<DrawList::Batch> DrawList::SortIntoBatches() {
    Sort();
    std::vector<Group> groups;
    for (const Piece& piece : pieces) {
        Group& group = GroupFor(piece, groups);
        group.pieces.push_back(&piece);
        group.bounds = group.bounds.United(piece.bounds);
    }

    std::vector<Batch> batches;
    std::vector<Vertex> arranged;
    arranged.reserve(vertices.size());
    for (const Group& group : groups) {
        Batch batch{group.pieces.front()->surface, false, int(arranged.size())};
        for (const Piece* piece : group.pieces) {
            const auto first = vertices.begin() + piece->first;
            arranged.insert(arranged.end(), first, first + piece->count);
            batch.count += piece->count;
            batch.shrunk |= piece->halvings > 0;
        }
        batches.push_back(std::move(batch));
    }
    vertices = std::move(arranged);
    pieces.clear();
    return batches;
}

}  // namespace engine
