#pragma once

#include "engine/animation/tween.h"
#include "game/game.h"

// How a hint draws the eye to the thing to touch.
namespace game {

inline constexpr float kPulseSecondsEachWay = 0.5f;

// Swells to `scale` and back until the tween is killed.
inline Tween Pulse(Object& thing, Vec2 scale, float seconds_each_way = kPulseSecondsEachWay) {
    return Tween::Scale(thing, scale, seconds_each_way).YoyoForever();
}
inline Tween Pulse(Object& thing, float scale, float seconds_each_way = kPulseSecondsEachWay) {
    return Pulse(thing, Vec2(scale), seconds_each_way);
}

}  // namespace game
