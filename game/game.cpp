#include "game/game.h"

namespace game {

void RegisterGame() {}

}  // namespace game
