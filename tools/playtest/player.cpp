/*
 * Finds where things are on the screen and turns a touch on an object into a gesture of the hand.
 */
#include "tools/playtest/player.h"

#include "engine/render/camera.h"

namespace playtest {
namespace {

Routine Nothing() {
    co_return;
}

}  // namespace

Vec2 OnScreen(Vec2 world) {
    const auto cameras = Camera::All();
    return cameras.empty() ? world : cameras.back()->WorldToScreen(world);
}

Vec2 OnScreen(const Object& object) {
    return TouchProbe::ScreenPosition(object);
}

Routine TapOn(Hand& hand, const Object& object) {
    const auto point = TouchPoint(object);
    // The point is fixed when this is called, not while the gesture runs; Nothing stands in when
    // there is none.
    return point ? hand.Tap(*point) : Nothing();
}

Routine DragOnto(Hand& hand, const Object& object, Vec2 screen_target) {
    const auto point = TouchPoint(object);
    return point ? hand.Drag(*point, screen_target) : Nothing();
}

}  // namespace playtest
