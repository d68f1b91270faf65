#pragma once

#include <deque>
#include <optional>

#include "engine/animation/track_entry.h"
#include "engine/animation/written.h"
#include "engine/render/renderer.h"

namespace engine {

// A cut-out puppet; see docs/skeletons.md and docs/animation.md. Its time passes only while it runs,
// but every call works, and holds, on a hidden or never active object. An unknown skin, slot,
// attachment, bone or animation throws ArgumentException.
class Skeleton final : public Renderer {
public:
    Skeleton() = default;
    explicit Skeleton(const std::string& file) { Use(SkeletonData::Load(file)); }
    // Of a file read elsewhere, which must outlive it.
    explicit Skeleton(const SkeletonData& data) { Use(data); }

    const SkeletonData& Data() const;

    // Replaces what plays and waits on the track. Notices are delivered before it returns, unless it
    // is called from one.
    TrackEntryRef SetAnimation(int track, const std::string& animation_name, bool loop,
                               std::string obj_name = "");
    TrackEntryRef SetAnimation(int track, const SkeletonAnimation* animation, bool loop,
                               std::string obj_name = "");
    // Follows the track's last entry when that has played through (a loop: its present round), or
    // a positive `delay` after that entry's start.
    TrackEntryRef AddAnimation(int track, const std::string& animation_name, bool loop, float delay = 0,
                               std::string obj_name = "");
    TrackEntryRef AddAnimation(int track, const SkeletonAnimation* animation, bool loop, float delay = 0,
                               std::string obj_name = "");
    // An animation that keys nothing: the bones return to the setup pose.
    TrackEntryRef SetEmptyAnimation(int track);
    // Ends what plays and drops what waits. The pose holds.
    void ClearTrack(int track);

    // None once the track's entry has ended.
    TrackEntryRef Current(int track = 0) const;
    std::string AnimationName(int track = 0) const;  // or ""
    float Duration(const std::string& animation_name) const;

    // The slots keep their attachment names and the colours they were given.
    void SetSkin(const std::string& skin);
    const std::string& SkinName() const { return skin_name_; }

    bool HasSlot(const std::string& slot) const { return Data().FindSlot(slot) != SkeletonData::kNone; }
    // "" shows nothing. It stays until it is set again or keyed; so does a colour.
    void SetAttachment(const std::string& slot, const std::string& attachment);
    const std::string& Attachment(const std::string& slot) const;
    void SetSlotColor(const std::string& slot, Color slot_color);
    Color SlotColor(const std::string& slot) const;

    // From the bone to the skeleton's object, with the flip.
    Affine BoneTransform(int bone) const;
    Vec2 BonePosition(const std::string& bone) const;  // in the world

    void Draw(Painter& painter) override;
    Rect Bounds() const override;
    int LowestOrder() const override;
    int HighestOrder() const override;
    void Describe(Schema& schema) override;

    static void AdvanceAll();  // for the frame loop
    void Advance(float seconds);

    Color color;
    bool flip_x = false;
    float time_scale = 1;

    Event<const TrackEntry&> started;
    // Once for every entry that started: when it has played through, is replaced or is cleared.
    Event<const TrackEntry&> ended;
    // At the end of each round; for an entry that does not loop, just before `ended`.
    Event<const TrackEntry&> completed;
    // With the name of one of the animation's `events`.
    Event<const TrackEntry&, const std::string&> signalled;

private:
    struct Track {
        TrackEntryRef shown;  // stays after its end, for the pose
        std::deque<TrackEntryRef> waiting;
    };
    struct SlotState {
        std::string attachment;
        std::optional<Color> color;  // in place of the skin's
        std::optional<float> alpha;
    };
    struct Notice {
        TrackEntryRef entry;
        const Event<const TrackEntry&>* event;  // none for a signal
        std::string signal;
    };
    // The pose that a new animation blends in from.
    struct Blend {
        std::vector<Placement> from;  // relative to the setup pose
        float seconds = 0;
        float elapsed = 0;
    };
    // Scene values, which may be given in any order.
    struct Authored {
        Written skin, animation, attachments;
        bool loop = true;
    };

    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;

    void Use(const SkeletonData& data);
    const SkeletonAnimation& AnimationOf(const std::string& name) const;
    int SlotOf(const std::string& name) const;
    Track& TrackAt(int index);

    void Start(const TrackEntryRef& entry);
    void End(const TrackEntryRef& entry);
    void AdvanceTrack(Track& track, double seconds);
    void PlayTo(const TrackEntryRef& entry, double time);
    void ApplySlotKeys(const TrackEntry& entry);
    void DeliverNotices();

    // The pose is worked out only when it is asked for.
    const Skin& Worn() const;
    Placement KeyedPlacement(int bone) const;
    Placement BlendedPlacement(int bone) const;
    Affine LocalTransform(int bone) const;
    Affine Mirror() const { return {{flip_x ? -1 : 1, 0}}; }
    Color ColorOfSlot(int slot) const;
    template <class Visit>
    void ForEachPicture(Visit visit) const;

    const SkeletonData* data_ = nullptr;
    Authored authored_;
    std::string skin_name_;
    mutable std::shared_ptr<const Skin> skin_;
    std::vector<SlotState> slots_;
    std::vector<Track> tracks_;
    Blend blend_;
    std::deque<Notice> notices_;
    bool delivering_ = false;
    bool pose_was_seen_ = false;  // time has passed since the latest start
};

}  // namespace engine
