#pragma once

#include <string>

#include "engine/core/object.h"

// What the advertising stand-in puts on screen. Both lie over everything else and keep touches from it.
namespace engine::Advertising::TestAdView {

Object& CreateCover(Object& parent, const std::string& caption);
// `size` is in screen pixels, `anchor` the point of the screen that it clings to.
Object& CreateStrip(Object& parent, Vec2 size, Vec2 anchor);

}  // namespace engine::Advertising::TestAdView
