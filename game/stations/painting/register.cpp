/*
 * Makes the components of the paint shop and the body shop known to the registry, each under a
 * string name. Both shops have a GameManager and a CarPainting, which the prefix in the string
 * keeps apart.
 */
#include "game/stations/painting/register.h"

#include "game/stations/painting/body_shop/cut_hint.h"
#include "game/stations/painting/body_shop/cut_line.h"
#include "game/stations/painting/body_shop/game_manager.h"
#include "game/stations/painting/body_shop/part_card.h"
#include "game/stations/painting/paint_shop/animation_manager.h"
#include "game/stations/painting/paint_shop/camera_size_controller.h"
#include "game/stations/painting/paint_shop/car_painting.h"
#include "game/stations/painting/paint_shop/game_manager.h"
#include "game/stations/painting/tutorial_manager.h"

namespace game {

void RegisterPainting() {
    // The string is independent of the C++ name: renaming a class doesn't change it, and whatever
    // looks the component up depends on its exact spelling.
    Registry::AddComponent<Painting::GameManager>("Painting::GameManager");
    Registry::AddComponent<Painting::CarPainting>("Painting::CarPainting");
    Registry::AddComponent<Painting::SprayController>("Painting::SprayController");
    Registry::AddComponent<Painting::AnimationManager>("Painting::AnimationManager");
    Registry::AddComponent<Painting::Cloud>("Painting::Cloud");
    Registry::AddComponent<Painting::TutorialManager>("Painting::TutorialManager");
    Registry::AddComponent<Painting::PlatformManager>("Painting::PlatformManager");
    Registry::AddComponent<Painting::CameraSizeController>("Painting::CameraSizeController");

    Registry::AddComponent<RapairCar::GameManager>("RapairCar::GameManager");
    Registry::AddComponent<RapairCar::CarPainting>("RapairCar::CarPainting");
    // RapairCar::SprayController is an alias of Painting::SprayController, so one type is
    // registered here under a second name and a change to it reaches both shops.
    Registry::AddComponent<RapairCar::SprayController>("RapairCar::SprayController");
    // ShopDirector requires this component on the object of the car's skeleton when it is asked
    // about details.
    Registry::AddComponent<InitBrokenCar>("InitBrokenCar");
    Registry::AddComponent<DetailsControllerInPanel>("DetailsControllerInPanel");
    Registry::AddComponent<Test::Test>("Test::Test");
    Registry::AddComponent<CutHint>("CutHint");
}

}  // namespace game
