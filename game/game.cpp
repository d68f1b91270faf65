/*
 * Registers the core and tutorial components, and boots the given scene or, without a name,
 * InitScene.
 */
#include "game/game.h"

#include "engine/loop/loop.h"
#include "game/core/register.h"
#include "game/tutorial/register.h"

namespace game {

void RegisterGame() {
    RegisterCore();
    RegisterTutorial();
}

void Launch(const std::string& first_scene) {
    Boot(first_scene.empty() ? "InitScene" : first_scene);
}

}  // namespace game
