#pragma once

#include <vector>

#include "game/game.h"

// The hint hands as a child sees them: every picture of the hand that a camera shows, drawn, not
// clear and with its fingertip on the screen. The hint layer reports each in the trace as a `hint`
// event when it shows, presses, releases and hides.
namespace game::HintHands {

struct Seen {
    int hand = 0;  // the smallest number that was free when it showed; kept while it is seen
    Vec2 tip{0};   // the point that its fingertip touches, in screen pixels from the bottom left
    bool pressed = false;
};

// As at the end of the last frame, in the order in which they showed.
const std::vector<Seen>& OnScreen();

// Starts the watch, which lasts for the run. For the tutorial's registration.
void StartWatching();

}  // namespace game::HintHands
