#pragma once

#include "engine/render/renderer.h"
#include "game/game.h"

namespace game::GloveRoom {

// The glove lies to one side of the fingertip. Where a stroke from `from` to `to` (world points) leaves it
// too little room on that side of the screen, and more on the other, the hand is mirrored to the other
// side about its own origin, so that the whole glove shows all the way. `glove` draws the hand's picture.
void MirrorToRoom(Object& hand, const Renderer& glove, Vec2 from, Vec2 to);

}  // namespace game::GloveRoom
