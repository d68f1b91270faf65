#pragma once

#include "engine/render/sprite_renderer.h"
#include "game/core/sprite_touch_handler.h"

namespace game {

// A station's simple hint: a finger that slides from a start to a target, or pulses on a spot.
class FingerSwipe final : public Component {
public:
    // swipe jumps back to its start; swipe_2 slides back.
    NESTED_ENUM(State, swipe, touch, swipe_2);

    // A sliding finger that lacks its start or its target stays hidden.
    void On();
    void Off();
    // On once its spot has come to rest on the screen, as under a camera that still glides.
    void OnWhenStill();

    void SetTarget(Handle<Object> position) { targetPositionSwipe = position; }
    void SetStartPosition(Handle<Object> position);  // also puts the finger there

    bool FingerState() const;  // whether a camera sees the finger
    SpriteTouchHandler* TouchHandler() const { return touchHandler.Get(); }
    const SpriteRenderer* Image() const { return image.Get(); }  // the glove, whose origin is the fingertip

    void Describe(Schema& schema) override;

private:
    void OnCreate() override { SetUp(); }
    void OnFirstFrame() override;
    void OnUpdate() override;

    void SetUp();
    void Show(bool shown);
    bool HasWay() const { return startPosition && targetPositionSwipe; }
    void PutAt(const Handle<Object>& point);
    bool IsAt(const Object& point) const;
    void StepTowards(const Object& point);
    void Press(bool pressing);
    Routine ShowWhenStill();

    Handle<SpriteTouchHandler> touchHandler;  // enabled only while the hint shows
    Handle<Object> finger;                    // none: the first child
    State state = State::swipe;
    Handle<Object> startPosition;
    Handle<Object> targetPositionSwipe;
    float speed = 5;  // units a second
    Handle<Object> targetPositionTouch;
    Vec2 startFingerScale{1};
    bool moveToTarget = true;
    Handle<SpriteRenderer> image;  // none: the finger's own. One that is named must be authored hidden
    Handle<Object> ripple;         // decoration that comes and goes with the image
    SpriteRef pressed;             // shown while the finger slides towards its target
    SpriteRef up_;                 // the image's own picture
    bool m_IsFingerStart = false;
    RoutineHandle waiting_;  // for OnWhenStill, until the spot rests or the hint is put off
};

}  // namespace game
