#pragma once

#include "engine/engine.h"

// The application framework: what any of our games needs, and nothing of cars.
namespace Jov {

using namespace engine;

// Registers the components, start-up hooks and scene offers of every framework folder.
void RegisterFramework();

}  // namespace Jov
