// What a skeleton plays, and the notices about it.
#include "engine/animation/skeleton.h"
#include "engine/core/errors.h"
#include "engine/core/trace.h"

namespace engine {
namespace {

// Entries keep a reference to their animation, so this one is static and outlives them.
const SkeletonAnimation& EmptyAnimation() {
    static const SkeletonAnimation kEmpty{"<empty>"};
    return kEmpty;
}

// The tolerance counts a round as done when time falls a hair short of it. At 5 seconds a 2-second
// animation has done 2 rounds; a negative time, as during a delay, gives 0, and so does an
// animation without length, which would otherwise divide by zero.
int RoundsDone(const SkeletonAnimation& animation, double time) {
    return animation.length > 0 ? static_cast<int>(std::max(0.0, time + Time::kTolerance) / animation.length)
                                : 0;
}

}  // namespace

float TrackEntry::TimeInAnimation() const {
    const double time = loop_ ? time_ - RoundsDone(animation_, time_) * double{animation_.length} : time_;
    // Three cases need the clamp: a delayed entry with negative time shows its first frame, a
    // finished one holds its last, and a round counted early through the tolerance would leave a
    // time just below zero.
    return std::clamp(static_cast<float>(time), 0.0f, animation_.length);
}

const SkeletonAnimation& Skeleton::AnimationOf(const std::string& name) const {
    const SkeletonAnimation* animation = Data().FindAnimation(name);
    if (!animation) throw ArgumentException("Animation not found: " + name, "animationName");
    return *animation;
}

float Skeleton::Duration(const std::string& animation_name) const {
    return AnimationOf(animation_name).length;
}

// Creates the missing tracks up to index. Start indexes tracks_ directly, so callers come through
// here first.
Skeleton::Track& Skeleton::TrackAt(int index) {
    if (index < 0) throw ArgumentException("A track index cannot be negative.", "track");
    if (index >= std::ssize(tracks_)) tracks_.resize(index + 1);
    return tracks_[index];
}

TrackEntryRef Skeleton::SetAnimation(int track, const std::string& animation_name, bool loop,
                                     std::string obj_name) {
    return SetAnimation(track, &AnimationOf(animation_name), loop, std::move(obj_name));
}

TrackEntryRef Skeleton::SetAnimation(int track, const SkeletonAnimation* animation, bool loop,
                                     std::string obj_name) {
    if (!animation) throw ArgumentNullException("animation");
    const auto entry = std::make_shared<TrackEntry>(std::move(obj_name), *animation, track, loop);
    // Throws on a negative track before anything has changed. What was queued on the track is
    // dropped without notices, since those entries never started.
    TrackAt(track).waiting.clear();
    Start(entry);
    DeliverNotices();
    return entry;
}

TrackEntryRef Skeleton::AddAnimation(int track, const std::string& animation_name, bool loop, float delay,
                                     std::string obj_name) {
    return AddAnimation(track, &AnimationOf(animation_name), loop, delay, std::move(obj_name));
}

TrackEntryRef Skeleton::AddAnimation(int track, const SkeletonAnimation* animation, bool loop, float delay,
                                     std::string obj_name) {
    if (!animation) throw ArgumentNullException("animation");
    const auto entry = std::make_shared<TrackEntry>(std::move(obj_name), *animation, track, loop);
    auto& waiting = TrackAt(track).waiting;
    const TrackEntryRef last = waiting.empty() ? Current(track) : waiting.back();
    if (!last) {
        // With nothing to wait for, the entry is shown at once and its clock runs up from minus
        // the delay.
        entry->time_ = -std::max(delay, 0.0f);
        // Keeps the reported mark behind the clock. With a delay of 2 the clock starts at -2 and
        // the mark at -3; left at -1, the mark would make the first step's span of events run
        // backwards.
        entry->reported_until_ += entry->time_;
        Start(entry);
        DeliverNotices();
        return entry;
    }
    const int rounds = last->loop_ ? RoundsDone(last->animation_, last->time_) + 1 : 1;
    // A positive delay is a point on the previous entry's clock; zero or less counts from the end
    // of its current round. For a 2-second loop now at 5 seconds, rounds is 3: delay 0 takes over
    // at 6 and -0.5 at 5.5, while 1.5 is already past and takes over at the next advance.
    entry->takes_over_at_ = delay > 0 ? delay : rounds * double{last->animation_.length} + delay;
    return waiting.emplace_back(entry);
}

TrackEntryRef Skeleton::SetEmptyAnimation(int track) {
    return SetAnimation(track, &EmptyAnimation(), false);
}

// The ended entry stays in shown, so the bones keep its last pose; AdvanceTrack no longer moves
// it.
void Skeleton::ClearTrack(int track) {
    TrackAt(track).waiting.clear();
    End(Current(track));
    DeliverNotices();
}

TrackEntryRef Skeleton::Current(int track) const {
    if (track < 0 || track >= std::ssize(tracks_)) return nullptr;
    const TrackEntryRef& shown = tracks_[track].shown;
    return shown && !shown->ended_ ? shown : nullptr;
}

std::string Skeleton::AnimationName(int track) const {
    const TrackEntryRef entry = Current(track);
    return entry ? entry->Name() : "";
}

// The blend belongs to the whole skeleton: starting an entry on one track restarts it for every
// bone. The order matters, since the old pose must be sampled before shown is replaced, and the
// angles below need the new entry in place.
void Skeleton::Start(const TrackEntryRef& entry) {
    // An entry that is replaced before it has moved leaves no trace in the blend.
    if (std::exchange(pose_was_seen_, false)) {
        // Gathered aside because BlendedPlacement still reads blend_.from while a blend is
        // running.
        std::vector<Placement> pose;
        for (int bone = 0; bone < std::ssize(Data().Bones()); ++bone) pose.push_back(BlendedPlacement(bone));
        blend_.from = std::move(pose);
    }
    TrackEntryRef& shown = tracks_[entry->track_].shown;
    End(shown);
    shown = entry;

    blend_.seconds = blend_.from.empty() ? 0 : entry->animation_.mix;
    blend_.elapsed = 0;
    for (int bone = 0; blend_.seconds > 0 && bone < std::ssize(blend_.from); ++bone) {
        const float angle = KeyedPlacement(bone).angle;
        // Restates the old angle so that the plain Lerp takes the shorter way. From 350 to 10 the
        // turn back is -20, so the blend runs from -10 to 10 rather than down through 340 degrees.
        blend_.from[bone].angle = angle + ShortestTurn(angle, blend_.from[bone].angle);
    }
    // Slots take no part in the blend; their attachment and colour switch at once.
    ApplySlotKeys(*entry);
    Trace::Write("anim", {{"object", Owner().Name()}, {"name", entry->Name()}});
    notices_.push_back({entry, &started});
}

// The exchange makes sure an entry reports its end once, however many paths lead here. Null is
// allowed, for a track that shows nothing.
void Skeleton::End(const TrackEntryRef& entry) {
    if (entry && !std::exchange(entry->ended_, true)) notices_.push_back({entry, &ended});
}

void Skeleton::Advance(float seconds) {
    if (seconds <= 0) return;
    blend_.elapsed += seconds;
    // Set before the tracks move, so that an entry taking over during this step blends from the
    // current pose.
    pose_was_seen_ = data_ != nullptr;
    for (Track& track : tracks_) AdvanceTrack(track, seconds);
    // Delivered after the loop, because a listener may set an animation on a new track and so
    // resize tracks_.
    DeliverNotices();
}

void Skeleton::AdvanceTrack(Track& track, double seconds) {
    // An ended entry keeps its clock going while others wait, as their takeover times are measured
    // on it.
    if (!track.shown || (track.shown->ended_ && track.waiting.empty())) return;
    double time = track.shown->time_ + seconds;
    // One long step may pass several takeovers. With the shown entry at 1.9, a step of 0.3 and a
    // takeover at 2.0, the old entry plays to 2.0 and the next one gets the remaining 0.2.
    while (!track.waiting.empty() && time + Time::kTolerance >= track.waiting.front()->takes_over_at_) {
        const TrackEntryRef next = track.waiting.front();
        track.waiting.pop_front();
        // The takeover time may already have passed; the max keeps the old entry's clock from
        // running back.
        const double switch_time = std::max(next->takes_over_at_, track.shown->time_);
        PlayTo(track.shown, switch_time);
        Start(next);
        time = next->time_ + std::max(0.0, time - switch_time);
    }
    PlayTo(track.shown, time);
}

void Skeleton::PlayTo(const TrackEntryRef& entry, double time) {
    entry->time_ = time;
    if (entry->ended_) return;
    const SkeletonAnimation& animation = entry->animation_;
    const double from = std::exchange(entry->reported_until_, time);
    ApplySlotKeys(*entry);
    // The span starts where the last report stopped, so an event is not raised twice when steps
    // meet.
    animation.events.ForEachPassed(from, time, entry->loop_ ? animation.length : 0,
                                   [&](const std::string& name) {
                                       notices_.push_back({entry, nullptr, name});
                                   });
    if (entry->loop_) {
        // Each round boundary passed gets its own notice: going from 0.8 to 3.1 in a 1-second loop
        // queues three.
        for (int round = RoundsDone(animation, from); round < RoundsDone(animation, time); ++round) {
            notices_.push_back({entry, &completed});
        }
    } else if (time + Time::kTolerance >= animation.length) {
        notices_.push_back({entry, &completed});
        End(entry);
    }
}

// Slot state persists between calls, unlike bone placements, which are sampled afresh. A channel
// without keys, or an attachment key not yet reached, leaves what an earlier entry set.
void Skeleton::ApplySlotKeys(const TrackEntry& entry) {
    const float time = entry.TimeInAnimation();
    for (const auto& [index, curves] : entry.animation_.slots) {
        SlotState& slot = slots_[index];
        if (const std::string* attachment = curves.show.Reached(time)) slot.attachment = *attachment;
        if (!curves.color.IsEmpty()) slot.color = curves.color.At(time);
        if (!curves.alpha.IsEmpty()) slot.alpha = curves.alpha.At(time);
    }
}

// What a listener starts or ends joins the queue, so notices always arrive in the order of events.
void Skeleton::DeliverNotices() {
    // A listener that calls back into the skeleton gets here again and returns at once; the outer
    // loop delivers what it queued.
    if (std::exchange(delivering_, true)) return;
    while (!notices_.empty()) {
        // Taken off the queue before the call, since the listener may add to it. The notice's own
        // reference keeps the entry alive meanwhile.
        const Notice notice = std::move(notices_.front());
        notices_.pop_front();
        if (notice.event) {
            (*notice.event)(*notice.entry);
        } else {
            signalled(*notice.entry, notice.signal);
        }
    }
    delivering_ = false;
}

}  // namespace engine
