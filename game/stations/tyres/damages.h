#pragma once

#include <array>

#include "game/game.h"

namespace game::TireService_2 {

// BlowAway is a flat tyre, Pumped an over-inflated one; the last three lack that many bolts.
NAMED_ENUM(TypeDamage, Normal, BlowAway, Pumped, Broken, Wheel_1_Bolt, Wheel_2_Bolts, Wheel_3_Bolts);
NAMED_ENUM(CarSides, rightSide_frontWheel, rightSide_backWheel, leftSide_frontWheel, leftSide_backWheel);

// What is wrong with each wheel on this visit. Making one moves the stored rotation on.
class ListDamagesCreator {
public:
    ListDamagesCreator();

    TypeDamage operator[](CarSides wheel) const { return plan_[static_cast<int>(wheel)]; }

private:
    std::array<TypeDamage, 4> plan_;
};

}  // namespace game::TireService_2
