#pragma once

#include "engine/input/gestures.h"

namespace engine {

// One touch of the driving finger, from landing to lifting. It tells the world and the touch layer.
class Touch {
public:
    void Begin(Vec2 point);
    void Continue(Vec2 point);  // once in each later frame
    void End(bool cancelled);

    // False if the finger landed on nothing.
    bool HoldsSomething() const { return holds_something_; }

private:
    void NotifyPicked(void (PressListener::*method)()) const;

    Gesture gesture_;
    bool in_world_ = false;
    bool holds_something_ = false;
    bool dragging_ = false;
};

}  // namespace engine
