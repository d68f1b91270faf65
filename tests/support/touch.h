#pragma once

#include "engine/input/input.h"
#include "tests/support/support.h"

// A finger on the screen. Each step goes through the input queue and runs the frames that it needs.
namespace test {

// A screen point (pixels from the bottom left), or an object, or the path of one.
class Spot {
public:
    Spot(Vec2 screen_point) : point_(screen_point) {}
    Spot(float x, float y) : point_(x, y) {}
    // Where a touch reaches the object or, if none does, its middle.
    Spot(const Object& object);
    Spot(const Component& component) : Spot(component.Owner()) {}
    Spot(const char* path) : Spot(At(path)) {}
    static Spot InWorld(Vec2 world_point);

    Vec2 Point() const { return point_; }

private:
    Vec2 point_;
};

void Press(Spot spot, int finger = 0);
// In a straight line, a step a frame.
void MoveTo(Spot spot, int frames = 1, int finger = 0);
void Release(int finger = 0);
void Tap(Spot spot);
void Drag(Spot from, Spot to, int frames = 12);

void TapKey(const std::string& name);
void Type(const std::string& text);

}  // namespace test
