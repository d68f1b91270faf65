/*
 * Builds a small SVG document from a few groups of a sheet and renders it through librsvg into
 * images. The constructor gathers the groups, their inherited styles and whatever they refer to as
 * text; each render wraps that text in a new svg element with its own view box and swapped
 * colours. RenderTrimmed first finds roughly where the ink lies, with a cheap small render, then
 * renders at full density and widens the box until no ink touches its edge.
 */
#include "tools/bake/drawing.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <glm/common.hpp>
#include <memory>
#include <sstream>

namespace bake {
namespace {

constexpr int kLargestSide = 8192;
constexpr double kProbeSide = 192;  // texels of the quick look that finds where a drawing lies
// Margin in the drawing's own units, added round the geometry for blur to spill into, and again
// each time that ink still reaches the edge.
constexpr double kBlurReach = 96;
constexpr std::size_t kColorLength = 7;

using Svg = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

// Takes over the error and frees it, so the message has to be copied first.
[[noreturn]] void ThrowRenderError(GError* error) {
    const std::string message = error ? error->message : "unknown error";
    g_clear_error(&error);
    throw std::runtime_error("cannot be rendered: " + message);
}

Svg Parse(const std::string& text) {
    GError* error = nullptr;
    auto* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error);
    if (!handle) ThrowRenderError(error);
    return {handle, g_object_unref};
}

// Finds ids in a link such as "#a" and in url() values: "fill:url(#glow);mask:url('#hole')" gives
// glow and hole.
std::vector<std::string> ReferencedIds(pugi::xml_attribute attribute) {
    const std::string value = attribute.value();
    if (std::string_view(attribute.name()).ends_with("href") && value.starts_with('#'))
        return {value.substr(1)};
    std::vector<std::string> ids;
    for (auto at = value.find("url("); at != std::string::npos; at = value.find("url(", at + 1)) {
        const auto begin = value.find('#', at) + 1;
        ids.push_back(value.substr(begin, value.find_first_of("'\")", begin) - begin));
    }
    return ids;
}

// Stands in for the group's ancestors, which pass on their styles but not their places.
pugi::xml_node CopyAncestors(pugi::xml_node node, pugi::xml_node into) {
    // Recurses up to the document node and appends on the way back, so the copies nest from the
    // root inwards and the innermost is returned. The root svg element becomes a plain g.
    const auto parent = node.parent();
    if (parent.type() != pugi::node_element) return into;
    auto copy = CopyAncestors(parent, into).append_child(parent.name() == std::string("defs") ? "defs" : "g");
    for (const auto attribute : parent.attributes()) copy.append_copy(attribute);
    copy.remove_attribute("transform");
    // A copy that kept its id could be found in place of the element that a reference means.
    copy.remove_attribute("id");
    return copy;
}

Box BoxOf(Region region, const Box& whole, Texels size) {
    // A box from (-10, -10) of 100 units on 200 texels has texels of 0.5, so the region from 20 to
    // 60 starts at 0 and measures 20.
    const Point texel = whole.size / Point(size);
    return {whole.corner + Point(region.begin) * texel, Point(region.end - region.begin) * texel};
}

bool TouchesEdge(Region region, Texels size) {
    return region.begin.x == 0 || region.begin.y == 0 || region.end.x == size.x || region.end.y == size.y;
}

}  // namespace

Drawing::Drawing(const Sheet& sheet, const std::vector<pugi::xml_node>& groups) {
    pugi::xml_document content;
    auto definitions = content.append_child("defs");
    auto picture = content.append_child("g");
    for (const auto style : sheet.Styles()) definitions.append_copy(style);
    for (const auto group : groups)
        CopyAncestors(group, picture).append_copy(group).remove_attribute("transform");
    AddReferences(sheet, picture, definitions);
    // Comes after the references are added, so markers inside copied definitions go as well.
    for (const auto& marker : content.select_nodes("//*[@data-marker]")) {
        marker.node().parent().remove_child(marker.node());
    }

    std::ostringstream text;
    content.print(text, "", pugi::format_raw);
    content_ = text.str();
    // Copied definitions lie outside the copied ancestors, so prefixes declared on the sheet's
    // root have to be declared again on the new one.
    for (const auto attribute : groups.at(0).root().first_child().attributes()) {
        if (!std::string_view(attribute.name()).starts_with("xmlns:")) continue;
        namespaces_ += fmt::format(R"( {}="{}")", attribute.name(), attribute.value());
    }
}

// The copies come first in the document, so they are the ones that an id finds.
void Drawing::AddReferences(const Sheet& sheet, pugi::xml_node node, pugi::xml_node definitions) {
    for (const auto attribute : node.attributes()) {
        for (const std::string& id : ReferencedIds(attribute)) {
            // An id that was met before is skipped, which copies shared definitions once and ends
            // circles of references.
            if (!ids_.insert(id).second) continue;
            const auto target = sheet.FindId(id);
            if (!target) throw std::runtime_error("refers to a missing #" + id);
            definitions.append_copy(target);
            AddReferences(sheet, target, definitions);
        }
    }
    for (const auto child : node.children()) AddReferences(sheet, child, definitions);
}

std::string Drawing::Document(const Box& box, Texels size) const {
    std::string content = content_;
    // The search goes on behind the "#" just handled, so a new colour isn't swapped again: two
    // colours can trade places.
    for (auto at = content.find('#'); at != std::string::npos; at = content.find('#', at + 1)) {
        for (const auto& [from, to] : swaps_) {
            if (g_ascii_strncasecmp(&content[at], from.c_str(), kColorLength) != 0) continue;
            content.replace(at, kColorLength, to);
            break;
        }
    }
    // The box is stretched to fill the size exactly, even where rounding to whole texels has
    // changed its proportions.
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg"{} width="{}" height="{}" viewBox="{} {} {} {}")"
        R"( preserveAspectRatio="none" overflow="visible">{}</svg>)",
        namespaces_, size.x, size.y, box.corner.x, box.corner.y, box.size.x, box.size.y, content);
}

Image Drawing::Render(const Box& box, Texels size) const {
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kLargestSide) {
        throw std::runtime_error(fmt::format("cannot be {}x{} texels", size.x, size.y));
    }
    const Svg svg = Parse(Document(box, size));
    Image image(size);
    // Cairo draws straight into the image's own pixels, so the image must outlive the surface.
    // Four bytes a texel leave no padding between rows.
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels.data()),
                                            CAIRO_FORMAT_ARGB32, size.x, size.y, size.x * 4);
    cairo_t* canvas = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, double(size.x), double(size.y)};
    GError* error = nullptr;
    const bool rendered = rsvg_handle_render_document(svg.get(), canvas, &viewport, &error);
    // Both are released before the result is looked at, so a failed render frees them too and a
    // good one is complete in the pixels.
    cairo_destroy(canvas);
    cairo_surface_destroy(surface);
    if (!rendered) ThrowRenderError(error);
    return image;
}

// Knows neither clips nor blur.
Box Drawing::Geometry() const {
    // One unit on one texel makes the scale 1, so the ink rectangle comes back in the drawing's
    // own coordinates.
    const Svg svg = Parse(Document({{0, 0}, {1, 1}}, {1, 1}));
    const RsvgRectangle viewport{0, 0, 1, 1};
    RsvgRectangle ink{};
    GError* error = nullptr;
    if (!rsvg_handle_get_geometry_for_layer(svg.get(), nullptr, &viewport, &ink, nullptr, &error)) {
        ThrowRenderError(error);
    }
    return {{ink.x, ink.y}, {ink.width, ink.height}};
}

// Clipped shapes may reach far beyond what shows, and rendering costs by the area.
Box Drawing::RoughBounds() const {
    const Box whole = Geometry().Grown(Point(kBlurReach));
    // The longer side gets 192 texels: 400 by 100 units are probed at 192 by 48.
    const Texels size = glm::ceil(whole.size * kProbeSide / std::max(whole.size.x, whole.size.y));
    const Region drawn = DrawnRegion(Render(whole, size));
    // Two texels are added on each side for what the coarse render blurs or misses. If it shows
    // nothing at all, the whole box is kept for the full render to judge.
    return drawn.IsEmpty() ? whole : BoxOf({drawn.begin - 2, drawn.end + 2}, whole, size);
}

Drawing::Trimmed Drawing::RenderTrimmed(double density) const {
    for (Box bounds = RoughBounds();; bounds = bounds.Grown(Point(kBlurReach))) {
        // Snaps the box outwards to texels counted from the origin: at density 2 a corner at -3.3
        // falls on -6.6, so it moves to texel -7, or -3.5 units.
        const Point first = glm::floor(bounds.corner * density);
        const Texels size = glm::ceil((bounds.corner + bounds.size) * density) - first;
        const Box box{first / density, Point(size) / density};
        const Image image = Render(box, size);
        const Region drawn = DrawnRegion(image);
        if (drawn.IsEmpty()) throw std::runtime_error("is empty");
        // Ink on the edge may be cut off, so the loop tries a larger box. It can't go on for ever,
        // as Render throws once a side passes kLargestSide.
        if (!TouchesEdge(drawn, size)) return {Crop(image, drawn), BoxOf(drawn, box, size)};
    }
}

}  // namespace bake
