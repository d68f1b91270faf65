#pragma once

#include "engine/core/event.h"
#include "engine/core/object.h"

namespace engine {

class Camera;
class Collider;

// The driving finger's touch in the world.
struct Gesture {
    // Chosen once, at the start, and reported to the end even if hidden meanwhile. Empty for a touch
    // on nothing.
    Handle<Object> picked;
    Vec2 position{0};  // screen pixels
    Vec2 start_position{0};
    Vec2 delta{0};  // since the previous frame

    Vec2 WorldPosition() const;
};

// Every listener hears every touch. A touch that the interface takes raises none of these.
namespace Gestures {

Event<const Gesture&>& TouchStart();
Event<const Gesture&>& TouchDown();  // in each later frame while the finger is down
Event<const Gesture&>& DragStart();  // at the first movement, just before its Drag
Event<const Gesture&>& Drag();       // at most once a frame, only on movement
Event<const Gesture&>& DragEnd();    // just before TouchUp, if there was a drag
Event<const Gesture&>& TouchUp();

// The camera that touches go through: the main one, or else the topmost running one, or none.
Camera* ActiveCamera();
Vec2 ToWorld(Vec2 screen_point);
// The collider that a touch at this point would pick.
Collider* PickAt(Vec2 screen_point, const Camera* camera = ActiveCamera());

}  // namespace Gestures

// For a component beside a collider: hears, while it runs, of touches that picked its object.
class PressListener {
public:
    virtual void OnPress() {}
    virtual void OnPressHeld() {}  // in each later frame while the finger is down, moving or not
    virtual void OnRelease() {}

protected:
    ~PressListener() = default;
};

}  // namespace engine
