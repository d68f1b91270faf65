/*
 * Enters the workshop's component classes in the engine's Registry, each under a text name. The
 * calls are grouped by screen: the station itself, the car, the engine bay with its water and oil,
 * the cogwheels and the wires. RegisterWorkshop keeps no state of its own.
 */
#include "game/stations/workshop/register.h"

#include "engine/scene/registry.h"
#include "game/stations/workshop/game_manager.h"
#include "game/stations/workshop/guides.h"
#include "game/stations/workshop/tutorial_manager.h"

namespace game {
namespace {

// Adds nothing to Component. Being local to these lines, it can be reached from elsewhere just
// through its registered name.
class EmptyComponent final : public Component {};

}  // namespace

void RegisterWorkshop() {
    // The names are plain strings that the compiler does not compare with the classes, so renaming
    // a class leaves its registered name as it was. Classes in Workshop carry that prefix in the
    // text, while those directly in game go without one.
    Registry::AddComponent<Workshop::GameManager>("Workshop::GameManager");
    Registry::AddComponent<Workshop::TutorialManager>("Workshop::TutorialManager");
    Registry::AddComponent<ChooseDetail>("ChooseDetail");
    Registry::AddComponent<Trashcan>("Trashcan");
    Registry::AddComponent<EmptyComponent>("EmptyComponent");

    Registry::AddComponent<Workshop::CarRepairsManager>("Workshop::CarRepairsManager");
    Registry::AddComponent<Workshop::Car>("Workshop::Car");
    Registry::AddComponent<CarWorkshop>("CarWorkshop");
    Registry::AddComponent<DetailsController>("DetailsController");
    Registry::AddComponent<NewDetailController>("NewDetailController");
    Registry::AddComponent<KitDetails>("KitDetails");

    Registry::AddComponent<Workshop::BrokenMotorManager>("Workshop::BrokenMotorManager");
    Registry::AddComponent<Workshop::EngineBayGuide>("Workshop::EngineBayGuide");
    Registry::AddComponent<DetailController>("DetailController");
    Registry::AddComponent<NewDetail>("NewDetail");
    Registry::AddComponent<Workshop::WaterOilManager>("Workshop::WaterOilManager");
    Registry::AddComponent<OilWaterController>("OilWaterController");

    Registry::AddComponent<Workshop::CogwheelManager>("Workshop::CogwheelManager");
    Registry::AddComponent<Workshop::CogwheelGuide>("Workshop::CogwheelGuide");
    Registry::AddComponent<LevelInfoCogwheel>("LevelInfoCogwheel");
    Registry::AddComponent<AxisController>("AxisController");
    Registry::AddComponent<TorqueScript>("TorqueScript");
    Registry::AddComponent<CogwheelController>("CogwheelController");
    Registry::AddComponent<DragCogWheel>("DragCogWheel");

    Registry::AddComponent<Workshop::PipingManager>("Workshop::PipingManager");
    // This is the level of the wire puzzle, which PipingManager requires on the root of an
    // instantiated template. The cogwheels have their own LevelInfoCogwheel.
    Registry::AddComponent<LevelInfo>("LevelInfo");
    Registry::AddComponent<PipingInfo>("PipingInfo");
    Registry::AddComponent<PipingController>("PipingController");
    Registry::AddComponent<PipingSprites>("PipingSprites");
    Registry::AddComponent<Lamp>("Lamp");
}

}  // namespace game
