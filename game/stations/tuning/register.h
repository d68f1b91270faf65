#pragma once

namespace game {

void RegisterTuning();

}  // namespace game
