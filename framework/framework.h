#pragma once

#include "engine/engine.h"

// The application framework: what any of our games needs, and nothing of cars.
namespace Jov {

using namespace engine;

}  // namespace Jov
