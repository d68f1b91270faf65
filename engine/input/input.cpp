/*
 * Turns queued events into what the pointer, keys and typed text did in one frame. Dispatch clears
 * the last frame's changes and takes events in order until one has to wait; that one and all
 * behind it stay for the next frame. Only the driving finger moves the pointer, while the others
 * are merely counted. The outcome then goes to the touch as an end, a beginning or a continuation.
 */
#include "engine/input/input.h"

#include <deque>
#include <set>

#include "engine/input/touch.h"

namespace engine::Input {
namespace {

using Kind = InputEvent::Kind;

// What happened in the current frame. The pointer does one thing a frame, so that whoever polls it
// sees where it landed and where it came to rest.
struct Changes {
    bool pressed = false, moved = false, released = false, cancelled = false;
    // A new finger took over from one that held nothing, so Dispatch must end the old touch before
    // it begins the new.
    bool gave_way = false;
    std::set<std::string, std::less<>> keys_pressed;
    std::string typed;

    bool PointerIsSpent() const { return pressed || released; }
};

std::deque<InputEvent> queue;
Changes now;
std::set<int> fingers;
std::optional<int> driver;
Vec2 pointer{0};
Touch touch;

// Each of these gives false if its event has to wait for the next frame.

bool LandFinger(const InputEvent& event) {
    if (now.PointerIsSpent()) return false;
    fingers.insert(event.finger);
    // The finger counts but does not drive, and its moves are ignored.
    if (driver && driver != event.finger && touch.HoldsSomething()) return true;
    now.gave_way = driver.has_value();
    now.pressed = true;
    driver = event.finger;
    pointer = event.position;
    return true;
}

bool MoveFinger(const InputEvent& event) {
    if (driver != event.finger || event.position == pointer) return true;
    if (now.PointerIsSpent()) return false;
    now.moved = true;
    pointer = event.position;
    return true;
}

bool EndTouch() {
    // A move also delays the release: a press, a move and a lift queued together take effect in
    // three successive frames.
    if (now.PointerIsSpent() || now.moved) return false;
    now.released = true;
    driver.reset();
    return true;
}

bool LiftFinger(const InputEvent& event) {
    // The finger is forgotten only once the touch has ended, so a waiting event leaves nothing
    // half done.
    if (driver == event.finger && !EndTouch()) return false;
    fingers.erase(event.finger);
    return true;
}

bool LoseFocus() {
    if (driver) {
        if (!EndTouch()) return false;
        now.cancelled = true;
    }
    fingers.clear();
    return true;
}

bool Take(const InputEvent& event) {
    switch (event.kind) {
        case Kind::FingerDown: return LandFinger(event);
        case Kind::FingerMove: return MoveFinger(event);
        case Kind::FingerUp: return LiftFinger(event);
        // A second press of the same key fails to insert and waits, so both presses are seen, a
        // frame apart.
        case Kind::KeyDown: return now.keys_pressed.insert(event.text).second;
        case Kind::Text: now.typed += event.text; return true;
        case Kind::FocusLost: return LoseFocus();
    }
    return true;
}

}  // namespace

void Queue(InputEvent event) {
    queue.push_back(std::move(event));
}

void Dispatch() {
    now = {};
    while (!queue.empty() && Take(queue.front())) queue.pop_front();

    if (now.gave_way) touch.End(true);
    if (now.pressed) {
        touch.Begin(pointer);
    } else if (now.released) {
        touch.End(now.cancelled);
    } else if (driver) {
        touch.Continue(pointer);
    }
}

Vec2 PointerPosition() {
    return pointer;
}
bool PointerPressed() {
    return now.pressed;
}
bool PointerHeld() {
    return driver.has_value();
}
bool PointerReleased() {
    return now.released;
}
int FingerCount() {
    return static_cast<int>(fingers.size());
}

bool KeyPressed(std::string_view name) {
    return now.keys_pressed.contains(name);
}
const std::string& TypedText() {
    return now.typed;
}

}  // namespace engine::Input
