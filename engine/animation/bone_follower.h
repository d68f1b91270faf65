#pragma once

#include "engine/animation/skeleton.h"

namespace engine {

// Keeps its object on a bone, after the skeletons have moved in each frame.
class BoneFollower final : public Component {
public:
    void Follow();
    void Describe(Schema& schema) override;

    static void FollowAll();  // for the frame loop

    Handle<Skeleton> skeleton;  // none: the nearest one above the object
    std::string bone;
    Vec2 offset{0};  // in the bone's space, in units
    bool follow_angle = true;
    bool follow_scale = false;  // with the skeleton's flip

private:
    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;

    Written written_bone_;
};

}  // namespace engine
