/*
 * Lists the fuel colours; PistolOf indexes its table by their order.
 */
#pragma once

#include "game/game.h"

namespace game {

NAMED_ENUM(FuelType, red, blue, yellow, green);

}  // namespace game
