#pragma once

#include "engine/core/notify.h"

namespace engine {

struct PointerEvent {
    Vec2 position{0};  // screen pixels
    Vec2 press_position{0};
    Vec2 delta{0};       // of this drag step
    Handle<Object> hit;  // what the finger landed on; the listener may be on one of its parents
};

// A touch bubbles from the object that was hit up to the first one with a running listener of the
// kind, and every such listener on that object hears. Presses and drags bubble separately.
class PointerListener {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    // After the up, if the finger lifted on the same object and nothing else was dragged.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PointerListener() = default;
};

class DragListener {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}  // once the finger has moved ten pixels
    virtual void OnDrag(const PointerEvent&) {}       // at most once a frame, only on movement
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragListener() = default;
};

// On a camera. While it runs, touchable colliders get pointer and drag events as graphics do.
class PointerRayCaster final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

// Part of every frame; it needs no object in a scene.
namespace PointerEvents {

// The object of the topmost touchable graphic at a screen point, or none.
Object* InterfaceAt(Vec2 screen_point);
// The object from which a touch there would bubble: a graphic's or, with a ray caster, a collider's.
Object* HitAt(Vec2 screen_point);

// The object or its nearest parent with a running listener of that kind, or none.
template <class Listener>
Object* ListenerFor(Object* object) {
    while (object && !Listens<Listener>(*object)) object = object->Parent();
    return object;
}

// While off, no new touch reaches the interface.
bool AreEnabled();
void SetEnabled(bool enabled);

// The object with the keyboard's focus: the one last pressed, unless set.
Object* Selected();
void Select(Object* object);

void Install();  // for RegisterUi

}  // namespace PointerEvents
}  // namespace engine
