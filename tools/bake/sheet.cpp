/*
 * Parses an SVG text and offers its sprites, styles and ids for lookup, with errors that name file
 * and line. The constructor loads the document and walks it once with Index, which fills the lists
 * that the lookups read later. The free functions read single nodes and throw plain runtime errors
 * without a place, so their caller has to add one, as Fail does. Markers folds nested transforms
 * into one point.
 */
#include "tools/bake/sheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <glm/trigonometric.hpp>
#include <iterator>
#include <sstream>

namespace bake {
namespace {

// Reading stops at the first word that is no number, so "1 two 3" gives just 1; the count check in
// Numbers then catches it.
std::vector<double> ParseNumbers(std::string text) {
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    return {std::istream_iterator<double>(stream), {}};
}

Point Apply(const std::string& operation, std::vector<double> v, Point p) {
    if (operation == "scale" && v.size() == 1) v.push_back(v[0]);
    // Missing arguments become 0: translate(5) moves only x, and rotate(90) turns about the
    // origin, taking (10, 0) to (0, 10).
    v.resize(6);
    if (operation == "translate") return p + Point(v[0], v[1]);
    if (operation == "scale") return p * Point(v[0], v[1]);
    if (operation == "matrix") return {v[0] * p.x + v[2] * p.y + v[4], v[1] * p.x + v[3] * p.y + v[5]};
    const double angle = glm::radians(v[0]);
    if (operation == "skewX") return {p.x + p.y * std::tan(angle), p.y};
    if (operation == "skewY") return {p.x, p.y + p.x * std::tan(angle)};
    if (operation != "rotate") throw std::runtime_error("has an unknown transform: " + operation);
    const Point center(v[1], v[2]), arm = p - center;
    return center + arm * std::cos(angle) + Point(-arm.y, arm.x) * std::sin(angle);
}

// The last operation of a transform list acts first.
Point Transform(const std::string& list, Point point) {
    const auto open = list.find('('), close = list.find(')');
    // Without a complete pair of brackets nothing is left to apply, which ends the recursion. With
    // "translate(10) scale(2)" the point (1, 1) becomes (2, 2) and then (12, 2).
    if (close == std::string::npos || open > close) return point;
    return Apply(Words(list.substr(0, open)).at(0), ParseNumbers(list.substr(open + 1, close - open - 1)),
                 Transform(list.substr(close + 1), point));
}

}  // namespace

// The text is kept after parsing because Where counts the line breaks in it.
Sheet::Sheet(std::string svg, std::string file) : svg_(std::move(svg)), file_(std::move(file)) {
    const auto parsed = document_.load_buffer(svg_.data(), svg_.size());
    if (!parsed) throw SheetError(Where(parsed.offset) + ": " + parsed.description());
    Index(document_.document_element(), false);
}

// Goes through the tree in document order, so `sprites_` keeps the order of the sheet. `in_sprite`
// stays true for all that lies below a sprite. The first of several equal ids wins, since emplace
// leaves an existing entry alone.
void Sheet::Index(pugi::xml_node node, bool in_sprite) {
    if (const auto id = node.attribute("id")) ids_.emplace(id.value(), node);
    if (node.name() == std::string_view("style")) styles_.push_back(node);
    const auto name = node.attribute("data-sprite");
    if (name) {
        if (in_sprite) Fail(node, "is nested in another sprite");
        if (FindSprite(name.value())) Fail(node, "is a duplicate");
        sprites_.push_back(node);
    }
    for (const auto child : node.children()) Index(child, in_sprite || name);
}

pugi::xml_node Sheet::FindSprite(const std::string& name) const {
    for (const auto sprite : sprites_) {
        if (sprite.attribute("data-sprite").value() == name) return sprite;
    }
    return {};
}

pugi::xml_node Sheet::FindId(const std::string& id) const {
    const auto found = ids_.find(id);
    return found == ids_.end() ? pugi::xml_node() : found->second;
}

void Sheet::Fail(pugi::xml_node sprite, const std::string& problem) const {
    throw SheetError(fmt::format("{}: error: sprite '{}' {}", Where(sprite.offset_debug()),
                                 sprite.attribute("data-sprite").value(), problem));
}

std::string Sheet::Where(std::ptrdiff_t offset) const {
    return fmt::format("{}:{}", file_,
                       1 + std::ranges::count(std::string_view(svg_).substr(0, offset), '\n'));
}

std::vector<std::string> Words(std::string text) {
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

std::vector<double> Numbers(pugi::xml_node node, const char* attribute, std::size_t count) {
    if (!node.attribute(attribute)) return {};
    auto numbers = ParseNumbers(node.attribute(attribute).value());
    // An attribute that is present but empty holds 0 numbers and fails too; only an absent one
    // gives an empty result.
    if (numbers.size() != count)
        throw std::runtime_error(fmt::format("needs {} numbers in {}", count, attribute));
    return numbers;
}

double Number(pugi::xml_node node, const char* attribute, double fallback) {
    const auto numbers = Numbers(node, attribute, 1);
    return numbers.empty() ? fallback : numbers[0];
}

std::map<std::string, Point> Markers(pugi::xml_node sprite) {
    std::map<std::string, Point> markers;
    for (const auto& found : sprite.select_nodes(".//*[@data-marker]")) {
        const std::string name = found.node().attribute("data-marker").value();
        Point point(Number(found.node(), "cx", 0), Number(found.node(), "cy", 0));
        // Climbs outwards from the marker, so the innermost transform acts first. The sprite's own
        // transform is left out.
        for (auto node = found.node(); node != sprite; node = node.parent()) {
            point = Transform(node.attribute("transform").value(), point);
        }
        if (!markers.emplace(name, point).second) throw std::runtime_error("has two markers named " + name);
    }
    return markers;
}

}  // namespace bake
