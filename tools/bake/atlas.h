#pragma once

#include "tools/bake/sprite.h"

namespace bake {

// File contents by their path below the assets folder.
using Files = std::map<std::string, std::string>;

// "atlases/SHEET.yaml" and its pages "atlases/SHEET.N.qoi".
Files BuildAtlas(const std::vector<Sprite>& sprites, const std::string& sheet);

std::string PageFile(const std::string& sheet, int page);

}  // namespace bake
