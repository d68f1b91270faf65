/*
 * Packs rectangles onto pages with a greedy skyline. Pack sorts the cells by height, tallest
 * first, and asks NextPage for one page after another, dropping the cells that each page took.
 * NextPage tries several page widths through FillPage, which sets each cell where FindPlace finds
 * room. The skyline is one number per column: the first free row below what is already there.
 */
#include "tools/bake/packing.h"

#include <algorithm>
#include <glm/common.hpp>
#include <optional>

namespace bake {
namespace {

constexpr int kWidthStep = 128;

struct Cell {
    int key;
    Texels size;
};

// The highest, then leftmost, place below what each column already holds.
std::optional<Texels> FindPlace(const std::vector<int>& filled, Texels size) {
    std::optional<Texels> best;
    for (int x = 0; x + size.x <= std::ssize(filled); ++x) {
        // On equal ground, starting one column further left meets no higher column, so x - 1 was
        // at least as good.
        if (x > 0 && filled[x] == filled[x - 1]) continue;
        const int y = *std::max_element(filled.begin() + x, filled.begin() + x + size.x);
        if (y + size.y <= kLargestPage && (!best || y < best->y)) best = Texels(x, y);
    }
    return best;
}

PageLayout FillPage(const std::vector<Cell>& cells, int width) {
    PageLayout page;
    std::vector<int> filled(width);
    for (const Cell& cell : cells) {
        const auto place = FindPlace(filled, cell.size);
        // A cell without room waits for a later page, while smaller ones after it may still fit
        // here.
        if (!place) continue;
        std::fill_n(filled.begin() + place->x, cell.size.x, place->y + cell.size.y);
        page.corners[cell.key] = *place;
        page.size = glm::max(page.size, *place + cell.size);
    }
    return page;
}

// A full page, or the smallest one that takes all that is left.
PageLayout NextPage(const std::vector<Cell>& cells) {
    PageLayout best = FillPage(cells, kLargestPage);
    for (int width = kLargestPage - kWidthStep; width > 0; width -= kWidthStep) {
        const PageLayout page = FillPage(cells, width);
        if (page.corners.size() < cells.size()) break;
        if (page.size.x * page.size.y < best.size.x * best.size.y) best = page;
    }
    return best;
}

}  // namespace

std::vector<PageLayout> Pack(std::map<int, Texels> cell_sizes) {
    std::vector<Cell> cells;
    for (const auto& [key, size] : cell_sizes) cells.push_back({key, size});
    std::ranges::stable_sort(cells, std::greater{}, [](const Cell& cell) { return cell.size.y; });

    std::vector<PageLayout> pages;
    // Ends because each cell fits an empty page, so every pass removes at least one.
    while (!cells.empty()) {
        pages.push_back(NextPage(cells));
        std::erase_if(cells, [&](const Cell& cell) { return pages.back().corners.contains(cell.key); });
    }
    return pages;
}

}  // namespace bake
