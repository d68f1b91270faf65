#pragma once

namespace game {

void RegisterTyres();

}  // namespace game
