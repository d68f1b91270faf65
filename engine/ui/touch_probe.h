#pragma once

#include <optional>
#include <vector>

#include "engine/core/object.h"

// What a finger could do, for playtest, its players and tests. Everything is in screen pixels.
namespace engine::TouchProbe {

struct Hit {
    Object* graphic = nullptr;  // the topmost touchable one
    Object* picked = nullptr;   // by its collider, for gestures and press listeners
    Object* pointed = nullptr;  // whose PointerListener would hear
    Object* dragged = nullptr;  // whose DragListener would hear

    bool Reaches(const Object& object) const;
};

Hit At(Vec2 screen_point);

Vec2 ScreenPosition(const Object& object);
// Of its collider, or else its interface rectangle, or else its renderer.
std::optional<Rect> ScreenRect(const Object& object);
// A point on the screen, near the object's middle, where a touch reaches it; none if it is covered.
std::optional<Vec2> TouchPoint(const Object& object);
// Every object that a touch could reach now: touchable colliders, listeners and interactable controls.
std::vector<Object*> Touchables();

}  // namespace engine::TouchProbe
