#pragma once

#include "tools/playtest/player.h"

namespace playtest {

// Whether a cash checkout is on the screen.
bool IsCheckoutOpen();

// Drags money from the wallet to the counter until the sum is exact, whatever lies there already.
// It returns at once when no checkout is open or it has been paid.
Routine PayAtCheckout(Hand& hand);

}  // namespace playtest
