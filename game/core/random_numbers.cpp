/*
 * Fills a list with distinct random numbers by drawing again whenever a number is already there.
 */
#include "game/core/random_numbers.h"

#include <algorithm>

#include "game/game.h"

namespace game {

DistinctNumbers::DistinctNumbers(int minValue, int maxValue, int wanted, std::string_view name) {
    if (maxValue <= 0 || minValue >= maxValue) {
        Log::Info(fmt::format("Warning! Mistake in {}", name));
        return;
    }
    minValue = std::max(minValue, 0);
    // From 2 to 5 there are three numbers, so a wish for 5 becomes 3; otherwise the loop would
    // never end.
    wanted = std::clamp(wanted, 1, maxValue - minValue);
    while (Count() < wanted) {
        const int number = Random::Range(minValue, maxValue);
        if (std::ranges::find(list, number) == list.end()) list.push_back(number);
    }
}

}  // namespace game
