/*
 * Connects animation to the scene registry, the frame loop and shutdown; followers run last in a
 * frame so they see bones already advanced, and shutdown kills tweens before one final advance.
 */
#include "engine/animation/register.h"

#include "engine/animation/animator.h"
#include "engine/animation/bone_follower.h"
#include "engine/animation/tween.h"
#include "engine/scene/registry.h"

namespace engine {

void RegisterAnimation() {
    Registry::AddComponent<Animator>("Animator");
    Registry::AddComponent<BoneFollower>("BoneFollower");
    Registry::AddComponent<Skeleton>("Skeleton");
}

void RunAnimation() {
    Tween::AdvanceAll();
    Animator::AdvanceAll();
    Skeleton::AdvanceAll();
    BoneFollower::FollowAll();
}

void ShutDownAnimation() {
    Tween::KillAll();
    Tween::AdvanceAll();
}

}  // namespace engine
