/*
 * Answers where on the screen a touch would reach an object, by asking the same hit tests that
 * real touches use. TouchPoint samples an object's screen rectangle and runs At on each point
 * until Reaches agrees. Touchables walks the whole scene and keeps the objects that want touches
 * and have such a point. Nothing is pressed and no listener is called.
 */
#include "engine/ui/touch_probe.h"

#include "engine/core/world.h"
#include "engine/input/gestures.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"

namespace engine::TouchProbe {
namespace {

// Where to try along each side of a rectangle, from the middle outwards.
constexpr float kSamples[] = {0.5f, 0.35f, 0.65f, 0.2f, 0.8f, 0.05f, 0.95f};

Vec2 ToScreen(const Object& object, Vec2 world) {
    if (const auto* canvas = object.GetInParents<Canvas>()) return canvas->ToScreen(world);
    const Camera* camera = Gestures::ActiveCamera();
    return camera ? camera->WorldToScreen(world) : world;
}

std::optional<Rect> WorldRect(const Object& object) {
    // A collider decides even if the object has a rectangle too.
    if (const auto* collider = object.Get<Collider>()) return collider->Bounds();
    if (const auto* rect = object.Get<UiRect>()) {
        const auto* graphic = object.Get<Graphic>();
        const Vec2 padding = graphic ? graphic->touch_padding : Vec2(0);
        // The padding is added in local units, so it scales and turns with the object.
        return object.LocalToWorld().Bounds({rect->Area().min - padding, rect->Area().max + padding});
    }
    if (const auto* renderer = object.Get<Renderer>()) return renderer->Bounds();
    return std::nullopt;
}

bool WantsTouches(const Object& object) {
    for (const Collider* collider : object.GetAll<Collider>()) {
        if (collider->IsRunning() && collider->touchable) return true;
    }
    // For a control this alone decides: one that is not interactable is left out although it may
    // have listeners.
    if (const auto* control = object.Get<Control>()) return control->IsInteractable();
    return Listens<PointerListener>(object) || Listens<DragListener>(object);
}

void CollectTouchables(Object& object, std::vector<Object*>& found) {
    // Looking at the object's own flag is enough, since the walk never goes below an inactive
    // parent.
    if (!object.IsActiveSelf()) return;
    // The cheap question comes first, as TouchPoint may run up to 49 hit tests.
    if (WantsTouches(object) && TouchPoint(object)) found.push_back(&object);
    for (Object* child : object.Children()) CollectTouchables(*child, found);
}

}  // namespace

bool Hit::Reaches(const Object& object) const {
    // A graphic counts by itself only where no collider was picked.
    return &object == picked || &object == pointed || &object == dragged || (&object == graphic && !picked);
}

Hit At(Vec2 screen_point) {
    const Collider* collider = Gestures::PickAt(screen_point);
    // With pointer events off, no listener would hear, but the graphic and the picked collider are
    // still reported.
    Object* hit = PointerEvents::AreEnabled() ? PointerEvents::HitAt(screen_point) : nullptr;
    return {PointerEvents::InterfaceAt(screen_point), collider ? &collider->Owner() : nullptr,
            PointerEvents::ListenerFor<PointerListener>(hit), PointerEvents::ListenerFor<DragListener>(hit)};
}

Vec2 ScreenPosition(const Object& object) {
    return ToScreen(object, object.Position());
}

std::optional<Rect> ScreenRect(const Object& object) {
    const auto world = WorldRect(object);
    if (!world) return std::nullopt;
    return Rect{ToScreen(object, world->min), ToScreen(object, world->max)};
}

std::optional<Vec2> TouchPoint(const Object& object) {
    const auto whole = ScreenRect(object);
    if (!object.IsActive() || !whole || !whole->Overlaps(Screen::Bounds())) return std::nullopt;
    // Cut to the screen, so that every sample is a point that a finger can touch.
    const Rect rect{glm::max(whole->min, Vec2(0)), glm::min(whole->max, Screen::Size())};
    for (float y : kSamples) {
        for (float x : kSamples) {
            // In a rectangle 100 wide, x tries 50, 35, 65, 20, 80, 5 and 95 before y leaves the
            // middle row.
            const Vec2 point = rect.min + rect.Size() * Vec2(x, y);
            if (At(point).Reaches(object)) return point;
        }
    }
    return std::nullopt;
}

std::vector<Object*> Touchables() {
    std::vector<Object*> found;
    for (Object* root : World::Roots()) CollectTouchables(*root, found);
    return found;
}

}  // namespace engine::TouchProbe
