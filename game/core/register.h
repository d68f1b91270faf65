#pragma once

namespace game {

void RegisterCore();

}  // namespace game
