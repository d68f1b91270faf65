#include "tools/bake/atlas.h"

#include <fmt/format.h>

#include "tools/bake/packing.h"

namespace bake {
namespace {

// Cells also start on multiples of this, which keeps neighbours apart in the smaller mipmaps.
constexpr int kPadding = 4;

struct Place {
    int page = 0;
    Texels corner{0};
};

Texels CellSize(const Image& image) {
    return (image.size + 3 * kPadding - 1) / kPadding * kPadding;
}

std::string Pair(Point point) {
    return fmt::format("[{:g}, {:g}]", std::round(point.x * 1000) / 1000, std::round(point.y * 1000) / 1000);
}

std::string Describe(const Sprite& sprite, Place place) {
    std::string text = fmt::format("page: {}, rect: [{}, {}, {}, {}], pivot: {}, density: {:g}", place.page,
                                   place.corner.x, place.corner.y, sprite.image.size.x, sprite.image.size.y,
                                   Pair(sprite.pivot), sprite.density);
    if (!sprite.slice.empty()) text += fmt::format(", slice: [{:g}]", fmt::join(sprite.slice, ", "));
    if (sprite.readable) text += ", readable: true";

    std::vector<std::string> markers, outline;
    for (const auto& [name, point] : sprite.markers)
        markers.push_back(fmt::format("\"{}\": {}", name, Pair(point)));
    for (const Point& corner : sprite.outline) outline.push_back(Pair(corner));
    if (!markers.empty()) text += fmt::format(", markers: {{{}}}", fmt::join(markers, ", "));
    if (!outline.empty()) text += fmt::format(", outline: [{}]", fmt::join(outline, ", "));
    return fmt::format("  \"{}\": {{{}}}\n", sprite.name, text);
}

}  // namespace

std::string PageFile(const std::string& sheet, int page) {
    return fmt::format("atlases/{}.{}.qoi", sheet, page);
}

Files BuildAtlas(const std::vector<Sprite>& sprites, const std::string& sheet) {
    Files files;
    std::string index = "pages:\n";
    const auto add_page = [&](const Image& page) {
        const int number = static_cast<int>(files.size());
        files[PageFile(sheet, number)] = EncodeQoi(page);
        index += fmt::format("  - {{file: \"{}\", size: {}}}\n", PageFile(sheet, number), Pair(page.size));
        return number;
    };

    std::vector<Place> places(sprites.size());
    std::map<int, Texels> cells;
    for (int i = 0; i < std::ssize(sprites); ++i) {
        const Texels cell = CellSize(sprites[i].image);
        if (sprites[i].readable || std::max(cell.x, cell.y) > kLargestPage) {
            places[i].page = add_page(sprites[i].image);
        } else {
            cells[i] = cell;
        }
    }
    for (const PageLayout& layout : Pack(cells)) {
        Image page(layout.size);
        for (const auto& [i, corner] : layout.corners) {
            PasteExtruded(page, sprites[i].image, corner + kPadding, kPadding);
        }
        const int number = add_page(page);
        for (const auto& [i, corner] : layout.corners) places[i] = {number, corner + kPadding};
    }

    index += "sprites:\n";
    for (std::size_t i = 0; i < sprites.size(); ++i) index += Describe(sprites[i], places[i]);
    files["atlases/" + sheet + ".yaml"] = index;
    return files;
}

}  // namespace bake
