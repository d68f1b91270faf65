#pragma once

namespace game {

void RegisterMoney();

}  // namespace game
