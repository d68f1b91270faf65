#pragma once

#include "tools/bake/sprite.h"

namespace bake {

// File contents by their path below the assets folder.
using Files = std::map<std::string, std::string>;

// The index "atlases/SHEET.yaml", and "atlases/SHEET.atlas" with one QOI picture after the other: the
// game decodes only the sprites that it draws, and gathers those on pages of its own.
Files BuildAtlas(const std::vector<Sprite>& sprites, const std::string& sheet);

}  // namespace bake
