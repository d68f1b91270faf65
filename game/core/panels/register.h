#pragma once

namespace game {

void RegisterPanels();

}  // namespace game
