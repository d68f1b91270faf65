#pragma once

#include "engine/animation/tween.h"
#include "game/game.h"

// Small things that all the tyre shop's pieces do.
namespace game::tyres {

// The shop's waits count real time, and end with their owner.
inline Tween Later(float seconds, Action step) {
    return Tween::After(seconds, std::move(step)).Unscaled();
}

// For scene values that may be left out.
inline void ShowIfAny(const Handle<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace game::tyres
