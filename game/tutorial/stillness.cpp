/*
 * Finds where an object lies on the screen and lets a routine wait until that place has held
 * nearly still for a quarter of a second.
 */
#include "game/tutorial/stillness.h"

#include "engine/input/gestures.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace game::Stillness {
namespace {

constexpr float kDrift = 0.05f;     // pixels a frame, as the end of a camera's glide
constexpr float kStillFor = 0.25f;  // seconds

}  // namespace

Vec2 ScreenPlace(const Object& object) {
    if (const auto* canvas = object.GetInParents<Canvas>()) return canvas->ToScreen(object.Position());
    const Camera* camera = Gestures::ActiveCamera();
    return camera ? camera->WorldToScreen(object.Position()) : Vec2(object.Position());
}

bool Moved(Vec2 before, Vec2 now) {
    return Distance(before, now) > kDrift;
}

Routine UntilStill(const Object& object) {
    // Each frame is compared with the one before, and a single larger move sets the count back to
    // zero, so the stillness must be unbroken.
    for (auto [last, still] = std::pair(ScreenPlace(object), 0.f); still < kStillFor;
         last = ScreenPlace(object)) {
        co_await Wait::NextFrame();
        still = Moved(last, ScreenPlace(object)) ? 0 : still + Time::Delta();
    }
}

}  // namespace game::Stillness
