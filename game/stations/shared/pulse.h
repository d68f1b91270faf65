#pragma once

#include "engine/animation/tween.h"
#include "game/game.h"

// How a hint draws the eye to the thing to touch.
namespace game {

// Swells to `scale` and back until the tween is killed.
inline Tween Pulse(Object& thing, float scale) {
    constexpr float kSecondsEachWay = 0.5f;
    return Tween::Scale(thing, scale, kSecondsEachWay).YoyoForever();
}

// Back to its natural size from wherever a killed pulse left it.
inline void SettleAfterPulse(Object& thing) {
    constexpr float kSeconds = 0.2f;
    if (thing.LocalScale() != Vec2(1)) Tween::Scale(thing, 1, kSeconds);
}

}  // namespace game
