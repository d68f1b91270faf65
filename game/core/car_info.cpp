/*
 * Binds the scene's data for car models and paint pictures to their fields, and picks a picture by
 * paint colour.
 */
#include "game/core/car_info.h"

namespace game {

void CarInfo::Describe(Schema& schema) {
    // PointToBorn, CarSkeletonAnimation and Driver dereference their handles, so a caller may use
    // them only on models whose scene sets these optional entries.
    schema.Optional("pointToBorn", pointToBorn);
    schema.Optional("pointToBornDetsils", pointToBornDetsils, kPlace);
    schema.Optional("scaleDetsils", scaleDetsils, kPlace);
    schema.Required("carModel", carModel);
    schema.Optional("carSkeletonAnimation", carSkeletonAnimation);
    schema.Optional("driver", driver);
    schema.Optional("contour", contour);
    schema.Optional("redColor", redColor);
    schema.Optional("yellowColor", yellowColor);
    schema.Optional("orangeColor", orangeColor);
    schema.Optional("purpleColor", purpleColor);
    schema.Optional("greenColor", greenColor);
    schema.Optional("details", details);
}

void ColorsInfo::Describe(Schema& schema) {
    schema.Required("red", red);
    schema.Required("green", green);
    schema.Required("orange", orange);
    schema.Required("yellow", yellow);
    schema.Required("purple", purple);
}

// Grey, Azure, Blue and Pink have no picture here and give null. A new paint needs a field, an
// entry in Describe and a case.
SpriteRef ColorsInfo::GetSprite(CarColor color) const {
    switch (color) {
        case CarColor::Red: return red;
        case CarColor::Yellow: return yellow;
        case CarColor::Green: return green;
        case CarColor::Orange: return orange;
        case CarColor::Purple: return purple;
        default: return nullptr;
    }
}

}  // namespace game
