#pragma once

namespace game {

void RegisterWorkshop();

}  // namespace game
