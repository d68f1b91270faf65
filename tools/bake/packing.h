#pragma once

#include <map>

#include "tools/bake/image.h"

namespace bake {

inline constexpr int kLargestPage = 2048;

struct PageLayout {
    Texels size{0};
    std::map<int, Texels> corners;  // by the key of each cell
};

// Lays cells, none larger than a page, onto few and small pages.
std::vector<PageLayout> Pack(std::map<int, Texels> cell_sizes);

}  // namespace bake
