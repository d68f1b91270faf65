#pragma once

#include <chrono>
#include <vector>

#include "game/game.h"

// The hint hands as a child sees them: every picture of the hand with its fingertip on the screen and
// most of its glove shown there at least half opaque through whatever is drawn over it, at no less than
// half its usual size. The hint layer
// reports each in the trace as a `hint` event when it shows, presses, releases and hides, while
// something reads the trace.
namespace game::HintHands {

struct Seen {
    int hand = 0;  // the smallest number that was free when it showed; kept while it is seen
    Vec2 tip{0};   // where the fingertip of its picture is drawn, in screen pixels from the bottom left
    bool pressed = false;
    float on_the_screen = 1;  // the share of its glove within the screen's edges
};

// As at the end of the last frame, in the order in which they showed.
const std::vector<Seen>& OnScreen();

// What watching them has taken, for a measure of the game that leaves the report out.
std::chrono::duration<double> CostSoFar();

// Starts the watch, which lasts for the run. For the tutorial's registration.
void StartWatching();

}  // namespace game::HintHands
