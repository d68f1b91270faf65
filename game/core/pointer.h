#pragma once

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/game.h"

namespace game {

// Where the finger that drives the game is, or last was.
inline Vec2 PointerInWorld(const Camera& camera = *Camera::Main()) {
    return camera.ScreenToWorld(Input::PointerPosition());
}

}  // namespace game
