#pragma once

#include "tools/bake/outline.h"
#include "tools/bake/sheet.h"

namespace bake {

struct Sprite {
    std::string name;
    Image image;
    Point pivot{0};  // texels from the top left
    double density = 1;
    std::vector<double> slice;  // texels: left, top, right, bottom; or none
    // Drawn pixels from the pivot.
    std::map<std::string, Point> markers;
    Polygon outline;
};

// Every drawn and derived sprite, in the order of the sheet. Throws SheetError.
std::vector<Sprite> BakeSprites(const Sheet& sheet);

}  // namespace bake
