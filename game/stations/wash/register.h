#pragma once

namespace game {

void RegisterWash();

}  // namespace game
