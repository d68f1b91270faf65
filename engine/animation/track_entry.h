#pragma once

#include <memory>
#include <string>

#include "engine/animation/skeleton_data.h"

namespace engine {

// One playing, or queued, of an animation on a skeleton's track.
class TrackEntry {
public:
    TrackEntry(std::string obj_name, const SkeletonAnimation& animation, int track, bool loop)
        : objName(std::move(obj_name)), animation_(animation), track_(track), loop_(loop) {}

    // The tag given when the animation was set or added: it tells a handler that serves several
    // skeletons which object is meant.
    const std::string& ObjName() const { return objName; }
    const SkeletonAnimation& Animation() const { return animation_; }
    const std::string& Name() const { return animation_.name; }
    int Track() const { return track_; }

    // Seconds since it started, over all loops. It jumps there without raising the events in between.
    void SetTrackTime(float seconds) { time_ = reported_until_ = seconds; }

private:
    friend class Skeleton;

    float TimeInAnimation() const;

    const std::string objName;
    const SkeletonAnimation& animation_;
    int track_;
    bool loop_;
    double time_ = 0;
    double reported_until_ = -1;
    double takes_over_at_ = 0;  // while queued: on the clock of the entry before it
    bool ended_ = false;
};

using TrackEntryRef = std::shared_ptr<TrackEntry>;

}  // namespace engine
