#pragma once

#include "game/game.h"

// What a touch reaches, for `follow` to report of each touch it copies. Points are screen pixels from
// the bottom left.
namespace playtest::Reach {

using namespace engine;

// The object that would take a touch there: the one whose listener hears it, or whose collider it
// picks, narrowed to the innermost collider under the point within it (a remote's button); none for a
// touch on nothing.
Object* TargetAt(Vec2 point);

// How far from a point, in screen heights, the nearest points lie at which a touch reaches another
// target than `target`, and anything but it (nothing too); `kFar` where none lies nearer.
constexpr float kFar = 0.1f;
struct Room {
    float clear = kFar;   // from the other targets
    float inside = kFar;  // from the edge of its own
};
Room RoomAround(Vec2 point, const Object* target);

}  // namespace playtest::Reach
