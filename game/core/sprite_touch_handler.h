#pragma once

#include "engine/animation/tween.h"
#include "engine/input/gestures.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/game.h"

namespace game {

// A sprite that can be touched, through a collider on its own object: it reports touches, may follow
// the finger and may go back when released. A subclass that overrides a hook calls this class's too.
class SpriteTouchHandler : public Component {
public:
    // Goes back at `speed`. The way is local and ends at depth 0, so the parent stays at the origin.
    virtual void TurnBack();
    // Goes there at `speed` and stays: it no longer follows or returns.
    void MoveTo(Vec3 position);

    void TurnOff(bool state) { turn_off = state; }
    void SwitchTurnBack(bool state) { turnBack = state; }
    // Switching it off also ends a drag under way, and the returning.
    void SwitchDrag(bool state);
    void SetOrderInLayer(int order);

    // Pulses in size, `time` seconds each way.
    void Blink(float time);
    void StopBlink();

    void Describe(Schema& schema) override;

    Handle<Camera> cameraMain;
    Handle<Object> ReturnPosition;  // none: where it started
    bool dragOnTouch = false;
    bool turnBack = false;
    bool turn_off = false;  // ignores touches, the release of a drag included
    float speed = 20;       // units a second
    float positionZ = 0;    // its depth while dragged

    Vec3 startPosition{0};  // in the world, at its first frame
    bool follow = false;    // it is being dragged

    Event<SpriteTouchHandler&> ObjTouchStart;
    Event<SpriteTouchHandler&> ObjTouchUp;
    Event<SpriteTouchHandler&> Returned;
    Event<> OnPosition;  // MoveTo has arrived

protected:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

    // These hear every touch of the screen.
    virtual void TouchStart(const Gesture& gesture);
    virtual void TouchUp(const Gesture& gesture);
    bool IsPicked(const Gesture& gesture) const { return gesture.picked == &Owner(); }
    bool Accepts(const Gesture& gesture) const { return !turn_off && IsPicked(gesture); }

    // For subclasses with touch steps of their own: runs and stops the follow routine.
    void StartFollowing();
    void StopFollowing() { TransformPosition.Stop(); }
    Vec2 PointerInWorld() const;
    // For a tool that stays where it is let go: at the edge it could lie off the screen or under the
    // interface, out of reach. This slides its collider wholly into the view, unless it is there already.
    // Following the finger again ends the slide, and so does StopSlidingIntoView.
    void SlideIntoView();
    void StopSlidingIntoView() { back_in_view_.Kill(); }

    RoutineHandle TransformPosition;  // the follow routine, while it runs
    Vec2 startScale{1};               // at the latest enabling
    Tween tween;                      // the return
    Tween blink;
    Handle<SpriteRenderer> renderer;  // from the first frame on; may be none

private:
    Routine followFinger();
    void MoveToPointer();

    bool has_followed_ = false;
    Tween back_in_view_;  // after a release at the edge
};

}  // namespace game
