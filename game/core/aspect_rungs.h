#pragma once

#include <span>

// Choosing by the screen's shape from a ladder of lower limits of its aspect (width / height).
namespace game {

template <typename T>
struct AspectRung {
    // The aspect is compared in double precision: a limit written as a float literal keeps the
    // single-precision comparison, one written as a double the finer one.
    double from;
    T value;
};

// The value of the first rung whose limit the aspect reaches; null when the screen is narrower than all.
// The rungs are tried in order, so the widest comes first.
template <typename T>
const T* RungReached(float aspect, std::span<const AspectRung<T>> rungs) {
    for (const AspectRung<T>& rung : rungs) {
        if (aspect >= rung.from) return &rung.value;
    }
    return nullptr;
}

}  // namespace game
