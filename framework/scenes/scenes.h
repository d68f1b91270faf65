#pragma once

#include "framework/framework.h"

namespace Jov {

// A scene's file has the value's name. HomeADSBox, NewAdsDemo, Jov_Splash and Push have none.
NAMED_ENUM(Scenes, None = 0, MainMenu = 1, RateMeScene = 2, HomeADSBox = 4, NewAdsDemo = 5, Jov_Splash = 6,
           Push = 7, Hangar = 8, TireService = 9, Tuning = 10, CarWash = 11, Workshop = 12, WashCar = 13,
           Refill = 14, Painting = 15, RepairCar = 16, Road = 17);

}  // namespace Jov
