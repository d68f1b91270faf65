/*
 * Produces repeatable random numbers from a 64-bit state that each draw advances once. The free
 * functions in Random share a single Dice, so every draw from it shifts the results of later ones.
 */
#include "engine/core/random.h"

#include <cmath>

namespace engine {

// SplitMix64: the standard library's distributions differ between its makers.
std::uint64_t Dice::Next() {
    std::uint64_t z = state_ += 0x9E3779B97F4A7C15;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
    return z ^ (z >> 31);
}

int Dice::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first because the span of two ints can exceed int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float Dice::Range(float min, float max) {
    return Lerp(min, max, Fraction());
}

float Dice::Fraction() {
    // Keeps the top 24 bits, which a float holds exactly, so the largest result is
    // 16777215/16777216, below 1.
    return static_cast<float>(Next() >> 40) / (1 << 24);
}

Vec2 Dice::InUnitCircle() {
    // The root spreads points evenly over the area: a quarter of them fall within radius 0.5,
    // which covers a quarter of the disc.
    const float radius = std::sqrt(Fraction());
    return Rotated({radius, 0}, Range(0.0f, 360.0f));
}

namespace Random {
namespace {

Dice& GameDice() {
    static Dice dice;
    return dice;
}

}  // namespace

void Seed(std::uint64_t seed) {
    GameDice() = Dice(seed);
}

int Range(int min, int max) {
    return GameDice().Range(min, max);
}

float Range(float min, float max) {
    return GameDice().Range(min, max);
}

float Fraction() {
    return GameDice().Fraction();
}

Vec2 InUnitCircle() {
    return GameDice().InUnitCircle();
}

}  // namespace Random
}  // namespace engine
