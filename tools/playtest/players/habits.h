#pragma once

#include <functional>

#include "game/stations/shared/guide.h"
#include "tools/playtest/player.h"

// What the players of several stations do alike.
namespace playtest {

// Does what the guide's hand would show, if anything.
Routine Follow(Hand& hand, const game::Guide& guide);

// Moves a finger that is down to and fro over an area of the world, from the top, until `done`; then lifts
// it.
Routine Scrub(Hand& hand, Rect area, int rows, std::function<bool()> done);

}  // namespace playtest
