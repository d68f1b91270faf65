#pragma once

#include "engine/engine.h"

namespace game {

using namespace engine;

// Registers the components and start-up hooks of every game folder.
void RegisterGame();

}  // namespace game
