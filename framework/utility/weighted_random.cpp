/*
 * Draws an index with a chance in proportion to its weight: the weights become running shares,
 * which are searched for a random fraction.
 */
#include "framework/utility/weighted_random.h"

#include <numeric>

#include "engine/core/random.h"

namespace Jov::WeightedRandom {

int RandomW(const std::vector<float>& weights) {
    return PrecalculatedRandomW(CalcLookups(weights));
}

std::vector<float> CalcLookups(const std::vector<float>& weights) {
    const float sum = std::accumulate(weights.begin(), weights.end(), 0.0f);
    std::vector<float> lookups;
    // Weights of 1 and 3 give 0.25 and 1.
    for (float total = 0; const float weight : weights) lookups.push_back(total += weight / sum);
    return lookups;
}

int PrecalculatedRandomW(const std::vector<float>& lookups) {
    return lookups.empty() ? -1 : binary_search(engine::Random::Fraction(), lookups);
}

int binary_search(float needle, const std::vector<float>& lookups) {
    if (lookups.empty()) return 0;
    // The last share is left out of the search, so a needle above a total rounded to just under 1
    // still gets a valid index. With 0.25 and 1, a needle of 0.2 gives 0 and one of 0.3 gives 1.
    return static_cast<int>(std::lower_bound(lookups.begin(), lookups.end() - 1, needle) - lookups.begin());
}

}  // namespace Jov::WeightedRandom
