#pragma once

#include "engine/animation/skeleton.h"
#include "engine/animation/tween.h"
#include "game/game.h"

namespace game::Jov_Tutorials {

class FingerTutorial;

NAMED_ENUM(FingerAnimations, Tap_Down, Tap, Tap_Up, Tap_Down_Idle, Idle, Zoom_In, Zoom_Out, Double_Tap,
           Tap_Scaling, Point_Up, Point_Down, Point_Left, Point_Right, Swipe_Up, Swipe_Down, Swipe_Left,
           Swipe_Right, Swipe_Up_Stationary, Swipe_Down_Stationary, Swipe_Left_Stationary,
           Swipe_Right_Stationary, Twist_ClockWise, Twist_AntiClockWise, Shake, Clean, Wipe, Circle_ClockWise,
           Circle_CounterClockWise, None);

// The pooled hand. It keeps its scale, angle and parent from one tutorial to the next.
class Finger final : public Component {
public:
    Finger();
    ~Finger() override;

    bool isAvaliable() const { return _avaliable; }
    void Occupy() { _avaliable = false; }
    void Release();

    void Show() { Owner().SetActive(true); }
    void Hide() { Owner().SetActive(false); }
    void Pause() { skeleton->time_scale = 0; }
    void Resume() { skeleton->time_scale = 1; }

    // Plays `anim` and then `anim2`, if there is one; `loop` is for the last of them.
    void SetAnimation(FingerAnimations anim, FingerAnimations anim2, bool loop);
    void SetAnimation(const std::string& anim, const std::string& anim2, bool loop);

    void SetScale(float scale) { Owner().SetLocalScale(scale); }
    void SetScale(Vec3 scale) { Owner().SetLocalScale(Vec2(scale)); }
    // Only z counts: the turn in the screen's plane.
    void SetEulerAngle(Vec3 eulerAngle) { Owner().SetAngle(eulerAngle.z); }
    void MoveTo(Vec3 target, float moveTime, Ease moveEase, Action callback);
    void SetAttachToObject(Object& /*target*/, float /*directionSpeed*/) {}

    // A finger owns the tutorial made for it last, so it ends with its scene. The one before has
    // given the finger back; it is let go in the next tween update, as this may run in its callback.
    FingerTutorial& Keep(std::unique_ptr<FingerTutorial> tutorial);

    void Describe(Schema& schema) override;

    Handle<Skeleton> skeleton;

private:
    void LetGoOfTheFormer();

    bool _avaliable = true;
    std::unique_ptr<FingerTutorial> tutorial_;
    std::vector<std::unique_ptr<FingerTutorial>> former_;
    Tween letting_go_;
};

}  // namespace game::Jov_Tutorials
