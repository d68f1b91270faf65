#pragma once

namespace game {

void RegisterHub();

}  // namespace game
