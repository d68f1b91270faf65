#include "game/game.h"

#include "engine/loop/loop.h"

namespace game {

void RegisterGame() {}

void Launch(const std::string& first_scene) {
    Boot(first_scene.empty() ? "InitScene" : first_scene);
}

}  // namespace game
