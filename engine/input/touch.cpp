/*
 * Passes the driving finger's touch on to the gesture events, to the press listeners of the picked
 * object and to the touch layer. Begin settles for the whole touch what was picked and whether the
 * world hears of it; Continue and End abide by that.
 */
#include "engine/input/touch.h"

#include "engine/core/notify.h"
#include "engine/input/touch_layer.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

TouchLayer* touch_layer = nullptr;

Event<const Gesture&> touch_start, touch_down, drag_start, drag, drag_end, touch_up;

}  // namespace

void SetTouchLayer(TouchLayer& layer) {
    touch_layer = &layer;
}

void Touch::Begin(Vec2 point) {
    const Collider* collider = Gestures::PickAt(point);
    gesture_ = {collider ? &collider->Owner() : nullptr, point, point};
    dragging_ = false;
    // A picked collider brings the touch into the world even where the layer covers the point.
    // Being settled here, a touch that starts on the interface raises no gesture events even after
    // sliding off it.
    in_world_ = collider || !touch_layer || !touch_layer->Covers(point);
    // The layer looks before anyone reacts, so that a button which this touch reveals is not pressed.
    if (touch_layer) touch_layer->Aim(point);

    if (in_world_) touch_start(gesture_);
    NotifyPicked(&PressListener::OnPress);
    const bool holds_interface = touch_layer && touch_layer->Press();
    // Input asks for this when a second finger lands: only a touch that holds nothing gives way.
    holds_something_ = collider || holds_interface;
}

void Touch::Continue(Vec2 point) {
    // Must precede the update of position: from (10, 10) to (13, 14) the delta is (3, 4).
    gesture_.delta = point - gesture_.position;
    gesture_.position = point;
    const bool moved = gesture_.delta != Vec2(0);

    if (in_world_) touch_down(gesture_);
    if (in_world_ && moved) {
        // The mark is set before the event is raised, so DragStart comes once a touch and End
        // knows that a DragEnd is owed.
        if (!std::exchange(dragging_, true)) drag_start(gesture_);
        drag(gesture_);
    }
    NotifyPicked(&PressListener::OnPressHeld);
    if (touch_layer && moved) touch_layer->Move(point);
}

void Touch::End(bool cancelled) {
    // Lifting is no movement; the position stays where the finger last was.
    gesture_.delta = Vec2(0);
    if (dragging_) drag_end(gesture_);
    if (in_world_) touch_up(gesture_);
    NotifyPicked(&PressListener::OnRelease);
    if (touch_layer) touch_layer->Release(cancelled);
}

void Touch::NotifyPicked(void (PressListener::*method)()) const {
    // The handle is empty if nothing was picked or the object has been destroyed since.
    if (gesture_.picked) Notify(*gesture_.picked, method);
}

Vec2 Gesture::WorldPosition() const {
    return Gestures::ToWorld(position);
}

namespace Gestures {

Event<const Gesture&>& TouchStart() {
    return touch_start;
}
Event<const Gesture&>& TouchDown() {
    return touch_down;
}
Event<const Gesture&>& DragStart() {
    return drag_start;
}
Event<const Gesture&>& Drag() {
    return drag;
}
Event<const Gesture&>& DragEnd() {
    return drag_end;
}
Event<const Gesture&>& TouchUp() {
    return touch_up;
}

Camera* ActiveCamera() {
    if (Camera* main = Camera::Main()) return main;
    const std::vector<Camera*> cameras = Camera::All();
    return cameras.empty() ? nullptr : cameras.back();
}

Vec2 ToWorld(Vec2 screen_point) {
    const Camera* camera = ActiveCamera();
    return camera ? camera->ScreenToWorld(screen_point) : screen_point;
}

Collider* PickAt(Vec2 screen_point, const Camera* camera) {
    if (!camera) return nullptr;
    for (Collider* collider : Physics::CollidersAt(camera->ScreenToWorld(screen_point))) {
        if (!collider->touchable) continue;
        // A shielded collider does not end the search; the next one at the point gets its chance.
        if (!touch_layer || !touch_layer->Shields(*collider, screen_point)) return collider;
    }
    return nullptr;
}

}  // namespace Gestures
}  // namespace engine
