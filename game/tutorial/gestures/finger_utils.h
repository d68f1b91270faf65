#pragma once

#include "engine/animation/skeleton.h"
#include "engine/animation/tween.h"
#include "game/game.h"

namespace game::Jov_Tutorials::FingerUtils {

// Seconds of the finger's animations, filled by Init.
inline float SWIPE_ANIM_LEENGTH = 0;
inline float TAP_ANIM_LENGTH = 0;
inline float TAP_DOWN_ANIM_LENGTH = 0;
inline float TAP_UP_ANIM_LENGTH = 0;
inline float SHAKE_ANIM_LENGTH = 0;
inline float ZOOM_ANIM_LENGTH = 0;
inline float DOUBLE_TAP_ANIM_LENGTH = 0;
inline float TWIST_ANIM_LENGTH = 0;
inline float POINT_ANIM_LENGTH = 0;
inline float WIPE_ANIM_LENGTH = 0;
inline float CIRCLE_ANIM_LENGTH = 0;
// Seconds of an open-ended wait. Plain INFINITY is a standard macro.
inline constexpr float INFINITY_SECONDS = 1000;

// Both throw when the skeleton or an animation is missing.
void Init(const SkeletonData* finger);
float GetAnimLength(const SkeletonData* asset, const std::string& name);

// Plays `clip1`, then `clip2` unless it is empty; `loop` is for the last of them. With `delay` it
// starts after a random time from `delayFrom` to `delayTo`, and never loops.
void SetSkeletonAnimation(Skeleton* anim, const std::string& clip1, const std::string& clip2, bool delay,
                          float delayFrom, float delayTo, bool loop);
TrackEntryRef SetAnimationAtRandomFrame(Skeleton& state, int trackIndex, const std::string& animationName,
                                        bool loop);

// Both leave the handle empty. A sequence jumps to its end first.
void KillAndClear(Tween& tween);
void KillAndClearSequence(Tween& sequence);

template <class Items>
Items Copy(const Items& items) {
    return items;
}
template <class T, std::size_t size>
std::array<T, size> CopyArray(const std::array<T, size>& items) {
    return items;
}
template <class T>
std::vector<T> CopyList(const std::vector<T>& items) {
    return items;
}

// Returns a shuffled copy.
template <class Items>
Items Shuffle(Items items) {
    for (int i = static_cast<int>(items.size()); i >= 1; --i)
        std::swap(items[i - 1], items[Random::Range(0, i)]);
    return items;
}

}  // namespace game::Jov_Tutorials::FingerUtils
