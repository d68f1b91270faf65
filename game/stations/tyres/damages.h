#pragma once

#include <array>
#include <vector>

#include "game/game.h"

namespace game::TireService_2 {

// BlowAway is a flat tyre, Pumped an over-inflated one; the last three lack that many bolts.
NAMED_ENUM(TypeDamage, Normal, BlowAway, Pumped, Broken, Wheel_1_Bolt, Wheel_2_Bolts, Wheel_3_Bolts);
NAMED_ENUM(CarSides, rightSide_frontWheel, rightSide_backWheel, leftSide_frontWheel, leftSide_backWheel);

// What is wrong with each wheel on this visit. Making one moves the stored rotation on.
class ListDamagesCreator {
public:
    using Plan = std::array<TypeDamage, 4>;  // in the order of CarSides

    // The rotation. The scene needs an outline, a hose and a mechanic's place at every wheel that is damaged.
    static std::vector<Plan>& Plans();

    ListDamagesCreator();

    TypeDamage operator[](CarSides wheel) const { return plan_[static_cast<int>(wheel)]; }

private:
    Plan plan_;
};

}  // namespace game::TireService_2
