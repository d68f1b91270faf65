/*
 * Copies a bone's place, and if asked its angle and scale, onto the object by way of its parent's
 * space. The roster holds the enabled followers, and FollowAll goes through it once the skeletons
 * have moved; run earlier, it would use the bones' former places.
 */
#include "engine/animation/bone_follower.h"

#include "engine/core/roster.h"
#include "engine/scene/schema.h"

namespace engine {

void BoneFollower::Describe(Schema& schema) {
    schema.Optional("skeleton", skeleton);
    schema.Required("bone", written_bone_);
    schema.Optional("offset", offset);
    schema.Optional("follow_angle", follow_angle);
    schema.Optional("follow_scale", follow_scale);
}

void BoneFollower::OnLoaded() {
    // With no written bone, the public `bone` keeps whatever code gives it.
    if (written_bone_.IsNull()) return;
    bone = written_bone_.Text();
    if (!skeleton && Owner().Parent()) skeleton = Owner().Parent()->GetInParents<Skeleton>();
    if (!skeleton) written_bone_.Fail("there is no skeleton above this object");
    if (skeleton->Data().FindBone(bone) == SkeletonData::kNone)
        written_bone_.Fail("unknown bone " + Log::Quoted(bone));
}

void BoneFollower::OnEnable() {
    Roster<BoneFollower>::Join(*this);
    // Takes its place at once, without waiting for the next FollowAll.
    Follow();
}

void BoneFollower::OnDisable() {
    Roster<BoneFollower>::Leave(*this);
}

void BoneFollower::FollowAll() {
    // Each follower is guarded on its own, so that one failure does not hold up the others.
    for (BoneFollower* follower : Roster<BoneFollower>::All()) Guarded([&] { follower->Follow(); });
}

void BoneFollower::Follow() {
    Object& object = Owner();
    const Object* parent = object.Parent();
    if (!skeleton && parent) skeleton = parent->GetInParents<Skeleton>();
    const int index = skeleton ? skeleton->Data().FindBone(bone) : SkeletonData::kNone;
    if (index == SkeletonData::kNone) return;

    Affine local = skeleton->BoneTransform(index);
    // A bone's transform is in the space of the skeleton's object, so a direct child can use it as
    // it is. Others go through the world, and stay put if the parent's transform has no inverse,
    // as with a scale of 0.
    if (parent != &skeleton->Owner()) {
        const auto world_to_parent = parent ? parent->LocalToWorld().Inverse() : Affine{};
        if (!world_to_parent) return;
        local = *world_to_parent * skeleton->Owner().LocalToWorld() * local;
    }
    // A flip is written as a negative x scale, not as a half turn. With axes (-1, 0) and (0, 1)
    // the determinant is -1, so the angle comes from (1, 0) and is 0, and the scale is (-1, 1).
    const float mirror = local.Determinant() < 0 ? -1 : 1;
    object.SetLocalPosition(local.Point(offset));
    if (follow_angle) object.SetLocalAngle(AngleOf(local.x_axis * mirror));
    if (follow_scale) object.SetLocalScale({glm::length(local.x_axis) * mirror, glm::length(local.y_axis)});
}

}  // namespace engine
