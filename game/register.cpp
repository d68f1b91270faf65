/*
 * Gathers the registration of the game's folders in one call and boots the engine. Registration
 * has to come before Launch, so that the components are known when the first scene is built.
 */
#include "game/register.h"

#include "engine/loop/loop.h"
#include "framework/scenes/scene_loader_base.h"
#include "game/core/register.h"
#include "game/hub/register.h"
#include "game/stations/painting/register.h"
#include "game/stations/refuel/register.h"
#include "game/stations/road/register.h"
#include "game/stations/shared/register.h"
#include "game/stations/tuning/register.h"
#include "game/stations/tyres/register.h"
#include "game/stations/wash/register.h"
#include "game/stations/workshop/register.h"
#include "game/tutorial/register.h"

namespace game {

void RegisterGame() {
    RegisterCore();
    RegisterHub();
    RegisterTutorial();
    RegisterWorkshop();
    RegisterTyres();
    RegisterRoad();
    RegisterTuning();
    RegisterRefuel();
    RegisterSharedStationParts();
    RegisterWash();
    RegisterPainting();
}

void Launch(const std::string& first_scene) {
    // The engine boots into zero_scene whatever the name, so the name has to reach the settings
    // before Boot. An empty one leaves them unchanged.
    if (!first_scene.empty()) Jov::JovSettings::ReplaceFirstScene(first_scene);
    engine::Boot(Jov::SceneManagement::SceneLoaderBase::zero_scene);
}

}  // namespace game
