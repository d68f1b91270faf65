#pragma once

#include "game/core/pulse.h"

namespace game {

// Back to its natural size from wherever a killed pulse left it.
inline void SettleAfterPulse(Object& thing) {
    constexpr float kSeconds = 0.2f;
    if (thing.LocalScale() != Vec2(1)) Tween::Scale(thing, 1, kSeconds);
}

}  // namespace game
