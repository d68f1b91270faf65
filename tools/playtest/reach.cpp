#include "tools/playtest/reach.h"

#include <numbers>

#include "engine/input/gestures.h"
#include "engine/physics/collider.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/touch_probe.h"

namespace playtest::Reach {
namespace {

constexpr float kRing = 0.0025f;  // screen heights between the rings that are tried
constexpr int kRingPoints = 32;

// The deepest object within `object`, itself included, with a running collider under the point.
Object* InnermostUnder(Object& object, Vec2 world) {
    if (!object.IsActive()) return nullptr;
    for (Object* child : object.Children()) {
        if (Object* found = InnermostUnder(*child, world)) return found;
    }
    for (const Collider* collider : object.GetAll<Collider>()) {
        if (collider->IsRunning() && collider->Contains(world)) return &object;
    }
    return nullptr;
}

}  // namespace

Object* TargetAt(Vec2 point) {
    const TouchProbe::Hit hit = TouchProbe::At(point);
    // A graphic that hears nothing only keeps the touch from what lies below.
    Object* target = hit.pointed ? hit.pointed : hit.dragged ? hit.dragged : hit.picked;
    if (!target || target->GetInParents<Canvas>()) return target;
    Object* inner = InnermostUnder(*target, Gestures::ToWorld(point));
    return inner ? inner : target;
}

Room RoomAround(Vec2 point, const Object* target) {
    const float height = static_cast<float>(Screen::Height());
    Room room;
    for (float radius = kRing; radius < kFar && room.clear == kFar; radius += kRing) {
        for (int step = 0; step < kRingPoints; ++step) {
            const float angle = 2 * std::numbers::pi_v<float> * float(step) / kRingPoints;
            const Vec2 at = point + radius * height * Vec2(std::cos(angle), std::sin(angle));
            const Object* there = Screen::Bounds().Contains(at) ? TargetAt(at) : nullptr;
            if (there == target) continue;
            room.inside = std::min(room.inside, radius);
            if (there) room.clear = radius;
        }
    }
    return room;
}

}  // namespace playtest::Reach
