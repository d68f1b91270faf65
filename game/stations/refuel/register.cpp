/*
 * Enters the station's component types in the registry, each under a fixed text name.
 */
#include "game/stations/refuel/register.h"

#include "game/stations/refuel/cloud_movement.h"
#include "game/stations/refuel/fuel_pistol_button.h"
#include "game/stations/refuel/game_manager.h"
#include "game/stations/refuel/hints.h"
#include "game/stations/refuel/tank_close_up.h"
#include "game/stations/refuel/terminal_guide.h"

namespace game {

// The names are plain strings that the compiler does not check against the types, so renaming a
// class leaves the name of its entry as it was. StartKey has no entry because it is not a
// component: the machine that holds it describes it.
void RegisterRefuel() {
    Registry::AddComponent<Refill::AnimationManager>("Refill::AnimationManager");
    Registry::AddComponent<Refill::Car>("Refill::Car");
    Registry::AddComponent<Refill::Cloud>("Refill::Cloud");
    Registry::AddComponent<Refill::GameManager>("Refill::GameManager");
    Registry::AddComponent<Refill::GasStationManager>("Refill::GasStationManager");
    Registry::AddComponent<Refill::PistolController>("Refill::PistolController");
    Registry::AddComponent<Refill::TutorialManager>("Refill::TutorialManager");
    // Types outside the Refill namespace go without the prefix.
    Registry::AddComponent<CloudMovement>("CloudMovement");
    Registry::AddComponent<FillingDispenser>("FillingDispenser");
    Registry::AddComponent<FingerRefill>("FingerRefill");
    Registry::AddComponent<FuelPistolBtnController>("FuelPistolBtnController");
    Registry::AddComponent<GasTank>("GasTank");
    Registry::AddComponent<RotationCup>("RotationCup");
    Registry::AddComponent<Terminal>("Terminal");
    Registry::AddComponent<TerminalGuide>("TerminalGuide");
    Registry::AddComponent<TerminalManager>("TerminalManager");
}

}  // namespace game
