#pragma once

#include <optional>
#include <string_view>

#include "engine/render/image.h"

namespace engine {

// The texels of a QOI file as they are stored, bottom row first; none if it is damaged or has
// another size.
std::optional<Image> DecodeQoi(std::string_view file, int width, int height);

}  // namespace engine
