/*
 * Enters the road's component types in the registry under fixed names. The entries cover the car,
 * traffic, scenery, pickups, timer and displays, which otherwise meet through handles, static
 * events and Timer::instance.
 */
#include "game/stations/road/register.h"

#include "game/stations/road/button_controller.h"
#include "game/stations/road/car_controller.h"
#include "game/stations/road/displays.h"
#include "game/stations/road/lane_buttons.h"
#include "game/stations/road/lane_order.h"
#include "game/stations/road/other_car.h"
#include "game/stations/road/pickups.h"
#include "game/stations/road/road_game_controller.h"
#include "game/stations/road/scenery.h"
#include "game/stations/road/segments.h"
#include "game/stations/road/timer.h"

namespace game {

// The names are plain strings, so renaming a class doesn't change them; type and string have to be
// kept in step by hand. A new component of the road needs its own entry here.
void RegisterRoad() {
    Registry::AddComponent<RoadGameController>("RoadGameController");
    Registry::AddComponent<CarController>("CarController");
    Registry::AddComponent<CarSelector>("CarSelector");
    Registry::AddComponent<CameraFollow>("CameraFollow");
    Registry::AddComponent<Road::Pump>("Road::Pump");
    Registry::AddComponent<SetLayoutMainCar>("SetLayoutMainCar");
    Registry::AddComponent<SetLayoutObjectRoad>("SetLayoutObjectRoad");
    // The base classes can be created themselves and have entries of their own. A plain ButtonBase
    // reports clicks without steering.
    Registry::AddComponent<ButtonBase>("ButtonBase");
    Registry::AddComponent<CarUIButton>("CarUIButton");
    Registry::AddComponent<CarUIButtonUp>("CarUIButtonUp");
    Registry::AddComponent<CarUIButtonDown>("CarUIButtonDown");
    Registry::AddComponent<PanelAlignUI>("PanelAlignUI");
    Registry::AddComponent<RoadCreator>("RoadCreator");
    Registry::AddComponent<ItemsCreator>("ItemsCreator");
    Registry::AddComponent<WayPoints>("WayPoints");
    Registry::AddComponent<OtherCar>("OtherCar");
    Registry::AddComponent<MovableObject>("MovableObject");
    Registry::AddComponent<HideObject>("HideObject");
    Registry::AddComponent<Rope>("Rope");
    Registry::AddComponent<ParallaxLayer>("ParallaxLayer");
    // ButtonController, WinUiPanel and BonusClock reach the timer through Timer::instance, so a
    // scene that uses them needs one.
    Registry::AddComponent<Timer>("Timer");
    Registry::AddComponent<BonusClock>("BonusClock");
    Registry::AddComponent<Coins>("Coins");
    // Coins alone only count; the reset at the start and the saving at the end come from this
    // component.
    Registry::AddComponent<CoinSaver>("CoinSaver");
    Registry::AddComponent<ButtonController>("ButtonController");
    Registry::AddComponent<CanvasUI>("CanvasUI");
    Registry::AddComponent<WinUiPanel>("WinUiPanel");
    Registry::AddComponent<AnimController>("AnimController");
    Registry::AddComponent<RoadEffects>("RoadEffects");
}

}  // namespace game
