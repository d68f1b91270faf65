/*
 * Keeps one shared table of visit plans and copies the one picked by the settings' task number
 * into each new ListDamagesCreator.
 */
#include "game/stations/tyres/damages.h"

#include "game/core/game_settings.h"

namespace game::TireService_2 {

std::vector<ListDamagesCreator::Plan>& ListDamagesCreator::Plans() {
    using enum TypeDamage;
    static std::vector<Plan> plans{
        {Wheel_2_Bolts, Normal, Normal, Normal}, {Normal, Normal, BlowAway, Normal},
        {Broken, Normal, BlowAway, Normal},      {Wheel_2_Bolts, Normal, Pumped, Normal},
        {Broken, Normal, BlowAway, Normal},      {Broken, Normal, Pumped, Normal},
    };
    return plans;
}

ListDamagesCreator::ListDamagesCreator() {
    const int number = GameSettings::GetNewTaskTireService();
    // With the six plans above, 5 picks the last, while 6 or -1 falls back to plan 0.
    plan_ = Plans()[number >= 0 && number < std::ssize(Plans()) ? number : 0];
}

}  // namespace game::TireService_2
