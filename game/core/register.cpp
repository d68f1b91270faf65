/*
 * Gathers the registrations of the core game in one call. RegisterCore adds the startup hook for
 * the settings, then the components of this folder, and finally calls the money and panel groups.
 * A caller of RegisterCore therefore needs no separate call for those two.
 */
#include "game/core/register.h"

#include "game/core/camera_size.h"
#include "game/core/car_base.h"
#include "game/core/fade_screen.h"
#include "game/core/game_settings.h"
#include "game/core/money/register.h"
#include "game/core/panels/register.h"
#include "game/core/passers_by.h"
#include "game/core/sprite_effects.h"
#include "game/core/tap_handlers.h"

namespace game {

void RegisterCore() {
    // Only the address of the function is handed over here; the registry runs it at the named
    // moment, before the first scene.
    Registry::AddStartupHook(Registry::Startup::BeforeFirstScene, &GameSettings::UpdateSettings);

    Registry::AddComponent<CarBase>("CarBase");
    Registry::AddComponent<CarInfo>("CarInfo");
    Registry::AddComponent<ColorsInfo>("ColorsInfo");
    Registry::AddComponent<TypeCar>("TypeCar");
    Registry::AddComponent<ChangeCar>("ChangeCar");
    Registry::AddComponent<Driver>("Driver");

    Registry::AddComponent<Character>("Character");
    Registry::AddComponent<CarMoveAway>("CarMoveAway");
    Registry::AddComponent<EnvironmentalBehavior>("EnvironmentalBehavior");

    // Panel holds handles to this component, though it is registered here and not with the panels.
    Registry::AddComponent<SpriteTouchHandler>("SpriteTouchHandler");
    Registry::AddComponent<TapOnCollider>("TapOnCollider");
    Registry::AddComponent<SceneLoaderHandler>("SceneLoaderHandler");
    Registry::AddComponent<SecretButton>("SecretButton");

    Registry::AddComponent<CameraSizeController>("CameraSizeController");
    Registry::AddComponent<CameraSizeScript>("CameraSizeScript");
    Registry::AddComponent<CameraTransformPosition>("CameraTransformPosition");
    Registry::AddComponent<FadeScreen>("FadeScreen");

    Registry::AddComponent<AnimButton>("AnimButton");
    Registry::AddComponent<Blinking>("Blinking");
    Registry::AddComponent<Shake>("Shake");
    Registry::AddComponent<Torque>("Torque");

    // These groups keep their own lists, so a new panel component belongs in RegisterPanels.
    RegisterMoney();
    RegisterPanels();
}

}  // namespace game
