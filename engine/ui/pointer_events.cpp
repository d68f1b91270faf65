/*
 * Turns touches into calls on pointer and drag listeners. Aim records what lies under the finger,
 * Press resolves the two listeners from it, and Move and Release speak to those same two, wherever
 * the finger goes. Hits come from the frontmost canvas with a graphic at the point, weighed
 * against the collider picked there. The switch and the selected object are shared by the whole
 * program.
 */
#include "engine/ui/pointer_events.h"

#include "engine/core/roster.h"
#include "engine/input/gestures.h"
#include "engine/input/touch_layer.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine {

void PointerRayCaster::OnEnable() {
    Roster<PointerRayCaster>::Join(*this);
}

void PointerRayCaster::OnDisable() {
    Roster<PointerRayCaster>::Leave(*this);
}

namespace PointerEvents {
namespace {

constexpr float kDragThreshold = 10;

// Read only when a touch is aimed and pressed, so a touch already under way runs on to its
// release. Covers and Shields ignore it: an interface that is off still covers what lies behind.
bool enabled = true;
Handle<Object> selected;

// Sorts like the picture: greater is in front.
auto Frontness(const Canvas& canvas) {
    // Compared from left to right. The z is negated because a smaller one is nearer, and the
    // creation order settles ties.
    return std::tuple(canvas.IsOverlay(), canvas.order, -canvas.Owner().Position().z, canvas.CreationOrder());
}

// Sorts the objects of one canvas like the picture.
std::vector<int> PlaceInTree(const Object& object) {
    // The sibling indices from the root down. A parent's path is the start of its child's, so {0,
    // 2} sorts before {0, 2, 1}, and that before {0, 3}: children lie in front of their parent and
    // later siblings in front of earlier ones.
    auto place = object.Parent() ? PlaceInTree(*object.Parent()) : std::vector<int>{};
    place.push_back(object.SiblingIndex());
    return place;
}

class Interface final : public TouchLayer {
public:
    bool Covers(Vec2 point) const override { return InterfaceAt(point) != nullptr; }

    bool Shields(const Collider& collider, Vec2 point) const override {
        const Object& object = collider.Owner();
        const auto* own_canvas = object.GetInParents<Canvas>();
        // Where a clip cuts the object off, its collider is out of reach, whatever else lies
        // there.
        if (own_canvas && UiClip::CutsOff(object, own_canvas->ToWorld(point))) return true;

        const Object* cover = InterfaceAt(point);
        // A graphic on the object itself or below it is part of it and does not shield it.
        if (!cover || cover->IsWithin(object)) return false;
        const Canvas& canvas = *cover->GetInParents<Canvas>();
        if (&canvas == own_canvas) return PlaceInTree(*cover) > PlaceInTree(object);
        return canvas.IsOverlay() || canvas.order >= Physics::SortingOrderOf(collider);
    }

    void Aim(Vec2 point) override { event_ = {point, point, Vec2(0), enabled ? HitAt(point) : nullptr}; }

    bool Press() override {
        pressed_ = ListenerFor<PointerListener>(event_.hit.Get());
        dragged_ = ListenerFor<DragListener>(event_.hit.Get());
        dragging_ = false;
        // Pressing where nothing listens for presses clears the selection. A press while switched
        // off leaves it alone.
        if (enabled) selected = pressed_;
        Tell(pressed_, &PointerListener::OnPointerDown);
        return pressed_ || dragged_;
    }

    void Move(Vec2 point) override {
        // Before the position is overwritten. Steps below the threshold are recorded but not told,
        // so the first OnDrag has only the latest delta; the whole way is position minus
        // press_position.
        event_.delta = point - event_.position;
        event_.position = point;
        if (!dragged_) return;
        if (!dragging_ && !HasStrayed()) return;
        if (!std::exchange(dragging_, true)) BeginDrag();
        Tell(dragged_, &DragListener::OnDrag);
    }

    void Release(bool cancelled) override {
        // Decided before the up is told, since a listener may move or hide things in answer to it.
        const bool click = !cancelled && IsOverPressed();
        Tell(pressed_, &PointerListener::OnPointerUp);
        if (click) Tell(pressed_, &PointerListener::OnPointerClick);
        if (dragging_) Tell(dragged_, &DragListener::OnEndDrag);
    }

private:
    template <class Listener>
    void Tell(const Handle<Object>& object, void (Listener::*method)(const PointerEvent&)) const {
        if (object) Notify(*object, method, event_);
    }

    bool HasStrayed() const { return Distance(event_.position, event_.press_position) >= kDragThreshold; }

    bool IsOverPressed() const {
        // Compares listeners, not hits, so a press on a button's label that lifts on its
        // background is still a click.
        return pressed_ && pressed_ == ListenerFor<PointerListener>(HitAt(event_.position));
    }

    // A button in a list that starts to scroll is let go without a click.
    void BeginDrag() {
        // Emptying pressed_ keeps Release from telling a second up or a click. An object that
        // listens for both keeps its press through the drag.
        if (pressed_ != dragged_) Tell(std::exchange(pressed_, nullptr), &PointerListener::OnPointerUp);
        Tell(dragged_, &DragListener::OnBeginDrag);
    }

    PointerEvent event_;
    Handle<Object> pressed_, dragged_;
    bool dragging_ = false;
};

}  // namespace

Object* InterfaceAt(Vec2 screen_point) {
    const Canvas* front = nullptr;
    Object* found = nullptr;
    for (const Canvas* canvas : Roster<Canvas>::All()) {
        if (front && Frontness(*canvas) < Frontness(*front)) continue;
        if (const Graphic* graphic = canvas->GraphicAt(screen_point)) {
            front = canvas;
            found = &graphic->Owner();
        }
    }
    return found;
}

Object* HitAt(Vec2 screen_point) {
    Object* graphic = InterfaceAt(screen_point);
    const auto& casters = Roster<PointerRayCaster>::All();
    const Camera* camera = casters.empty() ? nullptr : casters.back()->Owner().Get<Camera>();
    const Collider* collider = Gestures::PickAt(screen_point, camera ? camera : Gestures::ActiveCamera());
    // A graphic on or below the collider's object wins, as its touches bubble up to that object
    // anyway.
    if (!collider || (graphic && graphic->IsWithin(collider->Owner()))) return graphic;
    // The collider lies in front of the graphic. One that is no part of the interface hides it.
    if (!casters.empty()) return &collider->Owner();
    return collider->Owner().GetInParents<Canvas>() ? graphic : nullptr;
}

bool AreEnabled() {
    return enabled;
}

void SetEnabled(bool now_enabled) {
    enabled = now_enabled;
}

Object* Selected() {
    return selected.Get();
}

void Select(Object* object) {
    selected = object;
}

void Install() {
    static Interface layer;
    SetTouchLayer(layer);
}

}  // namespace PointerEvents
}  // namespace engine
