#pragma once

#include <set>

#include "tools/bake/sheet.h"

namespace bake {

// A rectangle in a sprite's own coordinates.
struct Box {
    Point corner{0}, size{0};

    Box Grown(Point margin) const { return {corner - margin, size + margin * 2.0}; }
};

// Sprite groups taken out of their sheet with only what they refer to, their origins on one point.
// Rendering one costs the same however large the sheet is.
class Drawing {
public:
    Drawing(const Sheet& sheet, const std::vector<pugi::xml_node>& groups);

    // Each "#RRGGBB" key, written in either case, gives way to its value.
    void SwapColors(std::map<std::string, std::string> swaps) { swaps_ = std::move(swaps); }

    Image Render(const Box& box, Texels size) const;

    struct Trimmed {
        Image image;
        Box box;  // on whole texels from the origin
    };
    Trimmed RenderTrimmed(double density) const;

private:
    void AddReferences(const Sheet& sheet, pugi::xml_node node, pugi::xml_node definitions);
    std::string Document(const Box& box, Texels size) const;
    Box Geometry() const;
    Box RoughBounds() const;

    std::string content_;
    std::string namespaces_;
    std::set<std::string> ids_;
    std::map<std::string, std::string> swaps_;
};

}  // namespace bake
