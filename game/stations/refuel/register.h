#pragma once

namespace game {

void RegisterRefuel();

}  // namespace game
