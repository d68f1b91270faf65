#pragma once

#include <vector>

// Draws an index by weight. Weights are not negative and have a positive sum; with none it gives -1.
namespace Jov::WeightedRandom {

int RandomW(const std::vector<float>& weights);

// The running total of the weights' shares, for many draws.
std::vector<float> CalcLookups(const std::vector<float>& weights);
int PrecalculatedRandomW(const std::vector<float>& lookups);
// The share that holds `needle`; the last one for a needle beyond them all.
int binary_search(float needle, const std::vector<float>& lookups);

}  // namespace Jov::WeightedRandom
