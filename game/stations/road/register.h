#pragma once

namespace game {

void RegisterRoad();

}  // namespace game
