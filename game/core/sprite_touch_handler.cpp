/*
 * Lets a sprite be dragged by touch, sent home, moved to a place, made to blink and slid back into
 * view. A touch sets the follow flag, and OnUpdate then puts the sprite under the pointer each
 * frame. StartFollowing does the same through a routine, without a touch on the sprite. The
 * listeners of a touch run before its flags are read, so they can switch off dragging or the
 * return.
 */
#include "game/core/sprite_touch_handler.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "game/core/pointer.h"

namespace game {
namespace {

constexpr float kBlinkSeconds = 0.2f;
constexpr float kBlinkGrowth = 0.1f;

}  // namespace

void SpriteTouchHandler::Describe(Schema& schema) {
    schema.Optional("cameraMain", cameraMain);
    schema.Optional("ReturnPosition", ReturnPosition);
    schema.Optional("dragOnTouch", dragOnTouch);
    schema.Optional("turnBack", turnBack);
    schema.Optional("turn_off", turn_off);
    schema.Optional("speed", speed, kUnitsASecond);
    schema.Optional("positionZ", positionZ);
}

void SpriteTouchHandler::OnEnable() {
    Listen(Gestures::TouchStart(), {this, &SpriteTouchHandler::TouchStart});
    Listen(Gestures::TouchUp(), {this, &SpriteTouchHandler::TouchUp});
    // Read again each time the object is enabled; StopBlink returns to this scale.
    startScale = Owner().LocalScale();
}

void SpriteTouchHandler::OnFirstFrame() {
    renderer = Owner().Get<SpriteRenderer>();
    startPosition = Owner().Position();
    if (!cameraMain) cameraMain = Camera::Main();
}

void SpriteTouchHandler::OnUpdate() {
    if (follow) MoveToPointer();
}

// In both steps the listeners come first: they may change the flags for this very touch.
void SpriteTouchHandler::TouchStart(const Gesture& gesture) {
    if (!Accepts(gesture)) return;
    ObjTouchStart(*this);
    // A return still under way would pull the sprite out of the finger.
    if (turnBack) tween.Kill();
    if (dragOnTouch) follow = true;
}

void SpriteTouchHandler::TouchUp(const Gesture& gesture) {
    if (!Accepts(gesture)) return;
    ObjTouchUp(*this);
    if (dragOnTouch) follow = false;
    // A listener that has called MoveTo or SwitchDrag(false) has cleared this flag, so the sprite
    // does not go home.
    if (turnBack) TurnBack();
}

void SpriteTouchHandler::TurnBack() {
    const Vec2 home = ReturnPosition ? ReturnPosition->Position() : startPosition;
    tween = Tween::MoveLocal(Owner(), Vec3(home, 0), speed).SpeedBased();
    tween.OnComplete({this, [this] { Returned(*this); }});
}

void SpriteTouchHandler::MoveTo(Vec3 position) {
    // Both flags have to go: following would set the sprite back under the pointer each frame, and
    // a later release would send it home instead.
    turnBack = follow = false;
    Tween::Move(Owner(), position, speed).SpeedBased().OnComplete({this, [this] { OnPosition(); }});
}

void SpriteTouchHandler::SwitchDrag(bool state) {
    dragOnTouch = state;
    if (state) return;
    // Switching dragging on again does not restore the return, which needs its own switch.
    turnBack = follow = false;
    StopFollowing();
}

void SpriteTouchHandler::SetOrderInLayer(int order) {
    if (renderer) renderer->order = order;
}

void SpriteTouchHandler::Blink(float time) {
    StopBlink();
    // The growth is added, not multiplied: a scale of 1 swells to 1.1, and 0.5 to 0.6.
    const float swollen = Owner().LocalScale().x + kBlinkGrowth;
    blink = Tween::Scale(Owner(), swollen, time > 0 ? time : kBlinkSeconds).YoyoForever();
}

void SpriteTouchHandler::StopBlink() {
    if (!blink) return;
    blink.Kill();
    Tween::Scale(Owner(), startScale, kBlinkSeconds);
}

void SpriteTouchHandler::StartFollowing() {
    StopSlidingIntoView();
    // One routine is enough; a second call while it runs changes nothing.
    if (!TransformPosition) TransformPosition = StartRoutine(followFinger());
}

Routine SpriteTouchHandler::followFinger() {
    // True only on the first run, so the camera is logged and looked up once per object.
    if (!std::exchange(has_followed_, true)) {
        Log::Info(cameraMain ? cameraMain->Owner().Name() : "Null");
        if (!cameraMain) cameraMain = Camera::Main();
    }
    for (;;) {
        MoveToPointer();
        co_await Wait::NextFrame();
    }
}

void SpriteTouchHandler::SlideIntoView() {
    constexpr float kMargin = 0.1f;
    constexpr float kSeconds = 0.3f;
    StopSlidingIntoView();
    const Collider* collider = Owner().Get<Collider>();
    const Camera* camera = cameraMain ? cameraMain.Get() : Camera::Main();
    if (!collider || !camera) return;
    const Rect view = camera->View(), tool = collider->Bounds();
    // Each edge adds a shift only if it sticks out past the margin. In a view from -5 to 5, a tool
    // from 4.5 to 5.5 gets 0 from the left and 4.9 - 5.5 = -0.6 from the right, so it ends at 4.9.
    const Vec2 shift =
        glm::max(view.min + kMargin - tool.min, Vec2(0)) + glm::min(view.max - kMargin - tool.max, Vec2(0));
    if (shift != Vec2(0)) back_in_view_ = Tween::Move(Owner(), Vec2(Owner().Position()) + shift, kSeconds);
}

Vec2 SpriteTouchHandler::PointerInWorld() const {
    // The namespace is needed, since this method's own name hides the free function.
    return cameraMain ? game::PointerInWorld(*cameraMain) : game::PointerInWorld();
}

void SpriteTouchHandler::MoveToPointer() {
    Owner().SetPosition(Vec3(PointerInWorld(), positionZ));
}

}  // namespace game
