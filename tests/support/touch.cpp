/*
 * Turns taps, drags and keys into input events, each queued and followed by a frame, so that the
 * game has had a chance to react before the call returns. The last point of a finger is kept
 * between calls, which is where MoveTo starts from; a Press of the same finger has to come first.
 */
#include "tests/support/touch.h"

#include "engine/input/gestures.h"
#include "engine/render/camera.h"
#include "engine/ui/touch_probe.h"

namespace test {
namespace {

std::map<int, Vec2> finger_positions;

void Send(InputEvent event) {
    Input::Queue(std::move(event));
    RunFrames();
}

Vec2 MiddleOf(const Object& object) {
    const auto rect = TouchProbe::ScreenRect(object);
    return rect ? rect->Center() : TouchProbe::ScreenPosition(object);
}

}  // namespace

Spot::Spot(const Object& object) : point_(TouchProbe::TouchPoint(object).value_or(MiddleOf(object))) {}

Spot Spot::InWorld(Vec2 world_point) {
    return Handle<Camera>(Gestures::ActiveCamera())->WorldToScreen(world_point);
}

void Press(Spot spot, int finger) {
    finger_positions[finger] = spot.Point();
    Send(InputEvent::FingerDown(spot.Point(), finger));
}

void MoveTo(Spot spot, int frames, int finger) {
    const Vec2 start = std::exchange(finger_positions[finger], spot.Point());
    for (int left = frames - 1; left >= 0; --left) {
        // The weight of the start falls to zero: with four frames it is 0.75, 0.5, 0.25 and 0, so
        // the last step lands exactly on the target.
        Send(InputEvent::FingerMove(Lerp(spot.Point(), start, float(left) / frames), finger));
    }
}

void Release(int finger) {
    Send(InputEvent::FingerUp(finger));
}

void Tap(Spot spot) {
    Press(spot);
    Release();
}

void Drag(Spot from, Spot to, int frames) {
    Press(from);
    MoveTo(to, frames);
    Release();
}

void TapKey(const std::string& name) {
    Send(InputEvent::KeyDown(name));
    RunFrames();
}

void Type(const std::string& text) {
    Send(InputEvent::Text(text));
}

}  // namespace test
