#include "game/tutorial/gestures/finger.h"

#include "game/tutorial/gestures/finger_tutorial.h"
#include "game/tutorial/gestures/finger_utils.h"

namespace game::Jov_Tutorials {

Finger::Finger() = default;
Finger::~Finger() = default;

void Finger::Describe(Schema& schema) {
    schema.Optional("skeleton", skeleton);
}

void Finger::Release() {
    _avaliable = true;
    Hide();
}

void Finger::SetAnimation(FingerAnimations anim, FingerAnimations anim2, bool loop) {
    SetAnimation(NameOf(anim), anim2 == FingerAnimations::None ? "" : NameOf(anim2), loop);
}

void Finger::SetAnimation(const std::string& anim, const std::string& anim2, bool loop) {
    FingerUtils::SetSkeletonAnimation(skeleton.Get(), anim, anim2, false, 0, 0, loop);
}

void Finger::MoveTo(Vec3 target, float moveTime, Ease moveEase, Action callback) {
    Tween::Move(Owner(), target, moveTime).Eased(moveEase).OnComplete(std::move(callback));
}

FingerTutorial& Finger::Keep(std::unique_ptr<FingerTutorial> tutorial) {
    return *tutorials_.emplace_back(std::move(tutorial));
}

}  // namespace game::Jov_Tutorials
