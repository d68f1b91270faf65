/*
 * Packs the pictures of a sheet's sprites end to end in one string and describes each sprite on
 * its own line of an index. The two depend on each other through the byte offsets, so both are
 * built in the same pass and in the order of the sprites.
 */
#include "tools/bake/atlas.h"

#include <fmt/format.h>

namespace bake {
namespace {

std::string Pair(Point point) {
    // Rounds to thousandths, then prints at most six significant digits: 0.33333 becomes 0.333,
    // but 1234.5678 becomes 1234.57.
    return fmt::format("[{:g}, {:g}]", std::round(point.x * 1000) / 1000, std::round(point.y * 1000) / 1000);
}

std::string Describe(const Sprite& sprite, std::size_t first_byte, std::size_t bytes) {
    std::string text = fmt::format("bytes: [{}, {}], size: {}, pivot: {}, density: {:g}", first_byte, bytes,
                                   Pair(sprite.image.size), Pair(sprite.pivot), sprite.density);
    if (!sprite.slice.empty()) text += fmt::format(", slice: [{:g}]", fmt::join(sprite.slice, ", "));

    std::vector<std::string> markers, outline;
    for (const auto& [name, point] : sprite.markers)
        markers.push_back(fmt::format("\"{}\": {}", name, Pair(point)));
    for (const Point& corner : sprite.outline) outline.push_back(Pair(corner));
    if (!markers.empty()) text += fmt::format(", markers: {{{}}}", fmt::join(markers, ", "));
    if (!outline.empty()) text += fmt::format(", outline: [{}]", fmt::join(outline, ", "));
    return fmt::format("\"{}\": {{{}}}\n", sprite.name, text);
}

}  // namespace

Files BuildAtlas(const std::vector<Sprite>& sprites, const std::string& sheet) {
    std::string index, atlas;
    for (const Sprite& sprite : sprites) {
        const std::string picture = EncodeQoi(sprite.image);
        // Has to come before the append, while the atlas's size is still this picture's offset.
        // Pictures of 100 and 80 bytes get [0, 100] and [100, 80].
        index += Describe(sprite, atlas.size(), picture.size());
        atlas += picture;
    }
    return {{"atlases/" + sheet + ".atlas", atlas}, {"atlases/" + sheet + ".yaml", index}};
}

}  // namespace bake
