#pragma once

#include "engine/platform/device.h"

namespace app {

// The game as the system and the stores know it, for the game and playtest alike. The saves lie in
// the folder among the user's data, so its name never changes. Before Device::ReadFromSystem, which
// finds the cache by it.
inline void NameTheGame() {
    engine::DeviceFacts& facts = engine::Device::Facts();
    facts.product_name = "Little Garage";
    facts.identifier = "org.littlegarage.game";
    facts.folder_name = "little-garage";
}

}  // namespace app
