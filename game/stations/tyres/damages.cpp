#include "game/stations/tyres/damages.h"

#include "game/core/game_settings.h"

namespace game::TireService_2 {
namespace {

using enum TypeDamage;

// In the order of CarSides.
constexpr std::array<TypeDamage, 4> kPlans[] = {
    {Wheel_2_Bolts, Normal, Normal, Normal}, {Normal, Normal, BlowAway, Normal},
    {Broken, Normal, BlowAway, Normal},      {Wheel_2_Bolts, Normal, Pumped, Normal},
    {Broken, Normal, BlowAway, Normal},      {Broken, Normal, Pumped, Normal},
};

}  // namespace

ListDamagesCreator::ListDamagesCreator() {
    const int number = GameSettings::GetNewTaskTireService();
    plan_ = kPlans[number >= 0 && number < std::ssize(kPlans) ? number : 0];
}

}  // namespace game::TireService_2
