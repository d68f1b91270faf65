/*
 * Wraps the skeleton and the object of one hand for the gestures that animate and move it, and
 * owns the tutorial that was last made for it.
 */
#include "game/tutorial/gestures/finger.h"

#include "game/tutorial/gestures/finger_tutorial.h"
#include "game/tutorial/gestures/finger_utils.h"

namespace game::Jov_Tutorials {

// Both are defined here because the header only declares FingerTutorial, and destroying the
// unique_ptrs needs the complete type.
Finger::Finger() = default;
Finger::~Finger() = default;

void Finger::Describe(Schema& schema) {
    schema.Optional("skeleton", skeleton);
}

// Puts the hand back into the pool. Its tutorial stays owned until Keep replaces it.
void Finger::Release() {
    _avaliable = true;
    Hide();
}

void Finger::SetAnimation(FingerAnimations anim, FingerAnimations anim2, bool loop) {
    // The empty string tells SetSkeletonAnimation that no second clip follows.
    SetAnimation(NameOf(anim), anim2 == FingerAnimations::None ? "" : NameOf(anim2), loop);
}

void Finger::SetAnimation(const std::string& anim, const std::string& anim2, bool loop) {
    FingerUtils::SetSkeletonAnimation(skeleton.Get(), anim, anim2, false, 0, 0, loop);
}

void Finger::MoveTo(Vec3 target, float moveTime, Ease moveEase, Action callback) {
    Tween::Move(Owner(), target, moveTime).Eased(moveEase).OnComplete(std::move(callback));
}

FingerTutorial& Finger::Keep(std::unique_ptr<FingerTutorial> tutorial) {
    if (tutorial_) former_.push_back(std::move(tutorial_));
    tutorial_ = std::move(tutorial);
    // Unscaled: a clock stopped at 0 must not hold on to them.
    if (!former_.empty() && !letting_go_)
        letting_go_ = Tween::After(0, {this, &Finger::LetGoOfTheFormer}).Unscaled();
    return *tutorial_;
}

void Finger::LetGoOfTheFormer() {
    former_.clear();
}

}  // namespace game::Jov_Tutorials
