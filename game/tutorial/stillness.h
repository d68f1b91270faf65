#pragma once

#include "game/game.h"

// A hand shows only once what it points at has come to rest on the screen: one that rode a sliding
// panel or a gliding camera would teach a child a drag where a tap was meant.
namespace game::Stillness {

// Where the object's origin is on the screen, through its canvas or the camera that touches go through.
Vec2 ScreenPlace(const Object& object);

// Whether a place moved since the last frame by more than a still thing drifts.
bool Moved(Vec2 before, Vec2 now);

// Ends once the object has stood still on the screen for a moment. The object must outlive the wait.
Routine UntilStill(const Object& object);

}  // namespace game::Stillness
