// Where a skeleton's bones and pictures are.
#include "engine/animation/skeleton.h"
#include "engine/core/errors.h"
#include "engine/render/painter.h"

namespace engine {

// Resolves the skin by name on first use and keeps it in skin_. Code that changes skin_name_ has
// to empty skin_ as well, or the old skin stays worn.
const Skin& Skeleton::Worn() const {
    if (!skin_) skin_ = Data().Dress(skin_name_);
    return *skin_;
}

// Walks the tracks by index, each overwriting only the channels it keys. If track 0 keys x and
// angle and track 1 keys angle alone, x comes from track 0 and angle from track 1. An entry that
// has ended is still sampled while it is shown, so its last pose holds.
Placement Skeleton::KeyedPlacement(int bone) const {
    Placement keyed;
    for (const Track& track : tracks_) {
        if (!track.shown) continue;
        const auto& bones = track.shown->animation_.bones;
        const auto found = bones.find(bone);
        if (found == bones.end()) continue;
        const auto sample = [time = track.shown->TimeInAnimation()](const Curve<float>& curve, float& value) {
            if (!curve.IsEmpty()) value = curve.At(time);
        };
        sample(found->second.x, keyed.position.x);
        sample(found->second.y, keyed.position.y);
        sample(found->second.angle, keyed.angle);
        sample(found->second.scale_x, keyed.scale.x);
        sample(found->second.scale_y, keyed.scale.y);
    }
    return keyed;
}

// Start leaves blend_.seconds at 0 when blend_.from is empty, so the early return guards both the
// index into it and the division. Halfway through the blend, t is 0.5 and the result lies midway
// between the saved pose and the keyed one.
Placement Skeleton::BlendedPlacement(int bone) const {
    const Placement to = KeyedPlacement(bone);
    if (blend_.elapsed >= blend_.seconds) return to;
    const Placement& from = blend_.from[bone];
    const float t = Eased(Ease::InOutSine, blend_.elapsed / blend_.seconds);
    return {Lerp(from.position, to.position, t), Lerp(from.angle, to.angle, t),
            Lerp(from.scale, to.scale, t)};
}

// Keys are relative to the setup pose: position and angle add, scale multiplies. A setup angle of
// 30 keyed with 15 gives 45; a setup scale of 2 keyed with 0.5 gives 1.
Affine Skeleton::LocalTransform(int bone) const {
    const Placement& setup = Worn().setup_pose[bone];
    const Placement keyed = BlendedPlacement(bone);
    return Affine::From(setup.position + keyed.position, setup.angle + keyed.angle,
                        setup.scale * keyed.scale);
}

// Climbs to the root on each call, so Mirror() is applied exactly once, above the topmost bone.
Affine Skeleton::BoneTransform(int bone) const {
    const int parent = Data().Bones().at(bone).parent;
    return (parent == SkeletonData::kNone ? Mirror() : BoneTransform(parent)) * LocalTransform(bone);
}

Vec2 Skeleton::BonePosition(const std::string& bone) const {
    const int index = Data().FindBone(bone);
    if (index == SkeletonData::kNone) throw ArgumentException("Bone not found: " + bone, "bone");
    return Owner().LocalToWorld().Point(BoneTransform(index).origin);
}

// Back to front: the slot's index, its attachment, and the attachment's place in the world.
template <class Visit>
void Skeleton::ForEachPicture(Visit visit) const {
    if (!data_) return;
    const Affine root = Owner().LocalToWorld() * Mirror();
    std::vector<Affine> bones;
    bones.reserve(data_->Bones().size());
    // One pass is enough because a parent stands before its children in Bones(); a bone listed
    // ahead of its parent would index past what has been filled so far.
    for (const SkeletonData::Bone& bone : data_->Bones()) {
        const Affine& parent = bone.parent == SkeletonData::kNone ? root : bones[bone.parent];
        bones.push_back(parent * LocalTransform(static_cast<int>(bones.size())));
    }
    for (int slot = 0; slot < std::ssize(slots_); ++slot) {
        const auto& attachments = Worn().slots[slot].attachments;
        const auto found = attachments.find(slots_[slot].attachment);
        // A slot whose attachment name the worn skin lacks, or whose attachment has no sprite,
        // shows nothing.
        if (found == attachments.end() || !found->second.sprite) continue;
        visit(slot, found->second, bones[data_->Slots()[slot].bone] * found->second.transform);
    }
}

void Skeleton::Draw(Painter& painter) {
    ForEachPicture([&](int slot, const Skin::Attachment& attachment, const Affine& transform) {
        painter.SetOrderOffset(data_->Slots()[slot].order);
        painter.SetTransform(transform);
        painter.Draw(*attachment.sprite, color * ColorOfSlot(slot) * attachment.color);
    });
}

Rect Skeleton::Bounds() const {
    std::optional<Rect> all;
    // The optional starts out empty so that the first picture sets the bounds; starting from a
    // default rectangle would pull that one into the union.
    ForEachPicture([&](int, const Skin::Attachment& attachment, const Affine& transform) {
        const Rect bounds = transform.Bounds(attachment.sprite->Bounds());
        all = all ? all->United(bounds) : bounds;
    });
    return all.value_or(Rect::Around(Owner().Position(), Vec2(0)));
}

// Each slot is drawn at the skeleton's order plus its own.
int Skeleton::LowestOrder() const {
    // std::ranges::min needs at least one element, hence the early return. With order 5 and slot
    // orders -1, 0 and 3, the lowest is 4 and the highest 8.
    if (!data_ || data_->Slots().empty()) return order;
    return order + std::ranges::min(data_->Slots(), {}, &SkeletonData::Slot::order).order;
}

int Skeleton::HighestOrder() const {
    if (!data_ || data_->Slots().empty()) return order;
    return order + std::ranges::max(data_->Slots(), {}, &SkeletonData::Slot::order).order;
}

}  // namespace engine
