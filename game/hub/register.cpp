/*
 * Makes the hub's components known to the registry, each under its class name, when RegisterGame
 * calls it at start-up.
 */
#include "game/hub/register.h"

#include "game/hub/hangar_manager.h"
#include "game/hub/main_menu.h"

namespace game {

void RegisterHub() {
    Registry::AddComponent<MainMenuController>("MainMenuController");
    Registry::AddComponent<MainMenuManager>("MainMenuManager");
    Registry::AddComponent<HangarInfo>("HangarInfo");
    Registry::AddComponent<HangarManager_2>("HangarManager_2");
}

}  // namespace game
