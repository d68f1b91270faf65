#pragma once

#include "engine/engine.h"

namespace game {

using namespace engine;

}  // namespace game
