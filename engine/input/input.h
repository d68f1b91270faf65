#pragma once

#include <string>

#include "engine/core/math.h"

namespace engine {

// Something the player did. Positions are pixels of the logical screen, from its bottom left.
struct InputEvent {
    enum class Kind { FingerDown, FingerMove, FingerUp, KeyDown, Text, FocusLost };

    Kind kind;
    int finger = 0;    // any number that stays the same for one touch; the mouse is a finger
    Vec2 position{0};  // FingerDown and FingerMove: a finger lifts where it last was
    std::string text;  // what was typed, in UTF-8, or the key's name in lower case: "escape", "enter", "a"

    static InputEvent FingerDown(Vec2 at, int finger = 0) { return {Kind::FingerDown, finger, at}; }
    static InputEvent FingerMove(Vec2 to, int finger = 0) { return {Kind::FingerMove, finger, to}; }
    static InputEvent FingerUp(int finger = 0) { return {Kind::FingerUp, finger}; }
    static InputEvent KeyDown(std::string name) { return {Kind::KeyDown, 0, {}, std::move(name)}; }
    static InputEvent Text(std::string typed) { return {Kind::Text, 0, {}, std::move(typed)}; }
    static InputEvent FocusLost() { return {Kind::FocusLost}; }
};

namespace Input {

// Takes effect in the next frame. A press and its release never share a frame: the release waits.
void Queue(InputEvent event);

// The pointer is the one finger that drives the game. It stays where that finger lifted.
Vec2 PointerPosition();
bool PointerPressed();  // in this frame
bool PointerHeld();
bool PointerReleased();  // in this frame
int FingerCount();       // all fingers on the screen

// Keys go by the names of InputEvent::text. A phone's back button is "escape".
inline constexpr const char* kRightMouseButton = "right mouse button";  // counts as a key
bool KeyPressed(std::string_view name);                                 // in this frame
const std::string& TypedText();                                         // in this frame

void Dispatch();  // for the frame loop

}  // namespace Input
}  // namespace engine
