#pragma once

#include <cstdint>
#include <iterator>

#include "engine/core/math.h"

namespace engine {

// The same seed gives the same numbers on every machine.
class Dice {
public:
    explicit Dice(std::uint64_t seed = 0) : state_(seed) {}

    int Range(int min, int max);  // max is never drawn; an empty range gives min
    float Range(float min, float max);
    float Fraction();  // in [0, 1)
    Vec2 InUnitCircle();

private:
    std::uint64_t Next();

    std::uint64_t state_;
};

// The game's one source of chance. Drawing code must not use it: a run is the same without pictures.
namespace Random {

void Seed(std::uint64_t seed);
int Range(int min, int max);
float Range(float min, float max);
float Fraction();
Vec2 InUnitCircle();

template <class Items>
decltype(auto) Pick(Items& items) {
    return items.at(Range(0, static_cast<int>(std::size(items))));
}

}  // namespace Random
}  // namespace engine
