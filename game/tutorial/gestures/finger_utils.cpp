/*
 * Measures the hand's animations once and offers helpers for playing clips and ending tweens. The
 * gestures take their durations from the lengths that Init fills in, so these must be set before a
 * gesture makes its tweens.
 */
#include "game/tutorial/gestures/finger_utils.h"

namespace game::Jov_Tutorials::FingerUtils {

void Init(const SkeletonData* finger) {
    // One direction stands for all: swipes to any side last as long as Swipe_Up.
    SWIPE_ANIM_LEENGTH = GetAnimLength(finger, "Swipe_Up");
    TAP_ANIM_LENGTH = GetAnimLength(finger, "Tap");
    TAP_DOWN_ANIM_LENGTH = GetAnimLength(finger, "Tap_Down");
    TAP_UP_ANIM_LENGTH = GetAnimLength(finger, "Tap_Up");
    SHAKE_ANIM_LENGTH = GetAnimLength(finger, "Shake");
    ZOOM_ANIM_LENGTH = GetAnimLength(finger, "Zoom_In");
    DOUBLE_TAP_ANIM_LENGTH = GetAnimLength(finger, "Double_Tap");
    TWIST_ANIM_LENGTH = GetAnimLength(finger, "Twist_ClockWise");
    POINT_ANIM_LENGTH = GetAnimLength(finger, "Point_Up");
    WIPE_ANIM_LENGTH = GetAnimLength(finger, "Wipe");
    CIRCLE_ANIM_LENGTH = GetAnimLength(finger, "Circle_ClockWise");
}

float GetAnimLength(const SkeletonData* asset, const std::string& name) {
    if (!asset) {
        Log::Error(
            R"x(Finger Manager Is Not Initialised. Call  "FingerManager.Init()" in the main thread once)x");
        throw ArgumentNullException("asset");
    }
    const SkeletonAnimation* animation = asset->FindAnimation(name);
    if (!animation) throw ArgumentException("Animation not found: " + name, "name");
    return animation->length;
}

void SetSkeletonAnimation(Skeleton* anim, const std::string& clip1, const std::string& clip2, bool delay,
                          float delayFrom, float delayTo, bool loop) {
    if (!anim) return Log::Info("SetAnimation: Anim is null");
    if (delay) {
        // Passes false for `delay`, so the second call plays at once instead of waiting again. The
        // clip names are captured by value, as the caller's strings may be gone by then.
        const auto play = [=] { SetSkeletonAnimation(anim, clip1, clip2, false, 0, 0, false); };
        Tween::After(Random::Range(delayFrom, delayTo), {anim, play});
        return;
    }
    // Without a first clip nothing plays, even if `clip2` is given.
    if (clip1.empty()) return;
    // The first clip loops only when none follows it.
    anim->SetAnimation(0, clip1, loop && clip2.empty());
    if (!clip2.empty()) anim->AddAnimation(0, clip2, loop);
}

TrackEntryRef SetAnimationAtRandomFrame(Skeleton& state, int trackIndex, const std::string& animationName,
                                        bool loop) {
    TrackEntryRef entry = state.SetAnimation(trackIndex, animationName, loop);
    // A fraction of 0.25 in a clip of 2 seconds starts it at 0.5, which keeps several skeletons
    // from moving in step.
    entry->SetTrackTime(Random::Fraction() * entry->Animation().length);
    return entry;
}

void KillAndClear(Tween& tween) {
    std::exchange(tween, {}).Kill();
}

void KillAndClearSequence(Tween& sequence) {
    // The caller's handle is emptied before Complete runs callbacks, so a tween that one of them
    // stores there is not killed below.
    const Tween doomed = std::exchange(sequence, {});
    doomed.Complete();
    doomed.Kill();
}

}  // namespace game::Jov_Tutorials::FingerUtils
