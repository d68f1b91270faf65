/*
 * Enters the wash components in the Registry, each under a string name. RegisterWash is the one
 * entry point: it runs a helper for the truck wash and one for the car wash, then adds Reaction,
 * which belongs to neither group.
 */
#include "game/stations/wash/register.h"

#include "game/stations/wash/car_wash_hints.h"
#include "game/stations/wash/car_wash_manager.h"
#include "game/stations/wash/hose.h"
#include "game/stations/wash/reaction.h"
#include "game/stations/wash/truck.h"
#include "game/stations/wash/truck_wash_extras.h"
#include "game/stations/wash/truck_wash_hints.h"
#include "game/stations/wash/wash_controller.h"

namespace game {
namespace {

// The strings are separate from the class names, so renaming a class in code leaves its registered
// name as it was.
void RegisterTruckWash() {
    Registry::AddComponent<WashController>("WashController");
    Registry::AddComponent<BubbleWash>("BubbleWash");
    Registry::AddComponent<TruckWash>("TruckWash");
    Registry::AddComponent<DirtWash>("DirtWash");
    Registry::AddComponent<Pistol>("Pistol");
    Registry::AddComponent<WashCloth>("WashCloth");
    Registry::AddComponent<BrushFinal>("BrushFinal");
    Registry::AddComponent<Flow>("Flow");
    Registry::AddComponent<FingerWash>("FingerWash");
    Registry::AddComponent<WashTutorial>("WashTutorial");
    Registry::AddComponent<DecorPistol>("DecorPistol");
    Registry::AddComponent<RainController>("RainController");
    Registry::AddComponent<Spawn>("Spawn");
}

// Classes from the CarWash namespace carry it in their registered names as well. FloorCloth is
// declared directly in game, so its name has no prefix.
void RegisterCarWash() {
    Registry::AddComponent<CarWash::GameManager>("CarWash::GameManager");
    Registry::AddComponent<CarWash::Car>("CarWash::Car");
    Registry::AddComponent<CarWash::CarCarWash>("CarWash::CarCarWash");
    Registry::AddComponent<CarWash::TutorialManager>("CarWash::TutorialManager");
    Registry::AddComponent<CarWash::Water>("CarWash::Water");
    Registry::AddComponent<CarWash::WaterController>("CarWash::WaterController");
    Registry::AddComponent<FloorCloth>("FloorCloth");
}

}  // namespace

void RegisterWash() {
    RegisterTruckWash();
    RegisterCarWash();
    Registry::AddComponent<Reaction>("Reaction");
}

}  // namespace game
