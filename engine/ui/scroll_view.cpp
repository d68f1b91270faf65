/*
 * Moves a content rectangle inside a viewport by finger, by its own momentum and by a scroll bar.
 * Every path works on the content's local position and on Travel, the range of positions that
 * leaves no gap. OnDrag places the content while a finger holds it; OnLateUpdate measures the
 * speed meanwhile, and after the release lets each axis coast or spring back. The bar is refreshed
 * last, so it shows the position of this frame.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

constexpr float kSpeedLeftAfterOneSecond = 0.135f;
constexpr float kRestingSpeed = 1;
constexpr float kRestingGap = 0.1f;
constexpr float kSpeedSmoothing = 0.25f;  // the weight of the latest frame in the speed of a drag

// How far the content follows a finger that has gone `overshoot` past the end: less and less.
float Resisted(float overshoot, float view_length) {
    // Keeps the sign and never reaches half the view: 100 past the end of a view of 400 gives 100
    // * 400 / (2 * 500) = 40.
    return overshoot * view_length / (2 * (std::abs(overshoot) + view_length));
}

Vec2 FingerIn(const Object& object, Vec2 screen) {
    const auto* canvas = object.GetInParents<Canvas>();
    const auto to_local = object.LocalToWorld().Inverse();
    return canvas && to_local ? to_local->Point(canvas->ToWorld(screen)) : Vec2(0);
}

}  // namespace

void ScrollBar::Show(float position, float visible) {
    visible_ = visible;
    // The handle's start has only the uncovered part of the track to move in: position 0.5 with
    // 0.25 visible spans 0.375 to 0.625. The clamp holds it on the track while the content is
    // beyond an end.
    const float start = std::clamp(position, 0.0f, 1.0f) * (1 - visible);
    if (handle) Span(*handle, start, start + visible);
}

void ScrollBar::DragTo(float fraction) {
    // The inverse of Show, with the handle's middle under the finger. A handle that fills the
    // track has nowhere to go, and would divide by zero.
    if (visible_ < 1) dragged(std::clamp((fraction - visible_ / 2) / (1 - visible_), 0.0f, 1.0f));
}

Vec2 ScrollView::Position() const {
    const Rect travel = Travel();
    const Vec2 fraction = (travel.max - ContentPosition()) / travel.Size();
    // An axis without travel gives 0 in place of the meaningless quotient.
    return glm::mix(Vec2(0), fraction, glm::greaterThan(travel.Size(), Vec2(0)));
}

void ScrollView::SetVerticalBar(ScrollBar& bar) {
    vertical_bar_ = &bar;
    bar.dragged += {this, &ScrollView::SetVerticalPosition};
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    dragging_ = true;
    velocity = Vec2(0);
    previous_position_ = ContentPosition();
    // Measured from where the finger landed, so the content also makes up the distance that passed
    // before the drag was recognised.
    grip_ = ContentPosition() - FingerIn(Viewport().Owner(), event.press_position);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // OnDisable may have ended the drag while the finger was still down.
    if (!dragging_) return;
    const Rect travel = Travel();
    const Vec2 wanted = FingerIn(Viewport().Owner(), event.position) + grip_;
    Vec2 position = ContentPosition();
    for (int axis : {0, 1}) {
        if (!Scrolls(axis)) continue;
        // The wanted place is worked out afresh from the grip, so resistance does not add up and
        // the content meets the finger again on its way back.
        position[axis] = std::clamp(wanted[axis], travel.min[axis], travel.max[axis]);
        const float overshoot = wanted[axis] - position[axis];
        if (elasticity > 0 && overshoot != 0) position[axis] += Resisted(overshoot, Viewport().Size()[axis]);
    }
    content->Owner().SetLocalPosition(position);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    dragging_ = false;
}

void ScrollView::Describe(Schema& schema) {
    schema.Required("content", content);
    schema.Optional("viewport", viewport);
    schema.Optional("horizontal", horizontal);
    schema.Optional("vertical", vertical);
    schema.Optional("inertia", inertia);
    schema.Optional("elasticity", elasticity);
}

void ScrollView::OnLateUpdate() {
    if (!content) return;
    if (dragging_) {
        const Vec2 step = ContentPosition() - std::exchange(previous_position_, ContentPosition());
        // Done every frame, even without an OnDrag, so a finger that rests before lifting lets the
        // speed fade and flings nothing. From rest, a steady 400 units a second reads as 100, then
        // 175, then 231.
        velocity = Lerp(velocity, step / Time::UnscaledDelta(), kSpeedSmoothing);
    } else {
        for (int axis : {0, 1}) {
            if (Scrolls(axis)) Coast(axis);
        }
    }
    UpdateBar();
}

void ScrollView::OnDisable() {
    dragging_ = false;
    velocity = Vec2(0);
}

UiRect& ScrollView::Viewport() const {
    return viewport ? *viewport : UiRect::Of(Owner());
}

// The local positions of the content that leave no gap in the view. Content that is smaller than the
// view has one: its pivot lies at the same fraction of the view.
Rect ScrollView::Travel() const {
    const Rect view = Viewport().Area();
    const Vec2 size = glm::max(content->Size() * glm::abs(content->Owner().LocalScale()), view.Size());
    // Here the content's low end meets the view's. For a view from 0 to 100 and a content of 300
    // with its pivot in the middle that is 150, and the lowest position is 150 - 200 = -50.
    const Vec2 highest = view.min + size * content->Pivot();
    return {highest - (size - view.Size()), highest};
}

Vec2 ScrollView::ContentPosition() const {
    return content->Owner().LocalPosition();
}

void ScrollView::SetPosition(int axis, float position) {
    const Rect travel = Travel();
    Vec2 place = ContentPosition();
    // Runs from max to min, because the content moves down or left to show its far end.
    place[axis] = Lerp(travel.max[axis], travel.min[axis], position);
    content->Owner().SetLocalPosition(place);
    velocity[axis] = 0;
}

void ScrollView::Coast(int axis) {
    const float seconds = Time::UnscaledDelta();
    const Rect travel = Travel();
    Vec2 place = ContentPosition();
    float& speed = velocity[axis];
    const float end = std::clamp(place[axis], travel.min[axis], travel.max[axis]);
    const float overshoot = place[axis] - end;

    if (overshoot == 0) {
        // A power of the frame's length, so the fling slows alike at any frame rate.
        speed *= std::pow(kSpeedLeftAfterOneSecond, seconds);
        if (!inertia || std::abs(speed) < kRestingSpeed) speed = 0;
        // This may carry the content past an end. With elasticity, the next frame's spring takes
        // it over, speed included.
        place[axis] += speed * seconds;
        if (elasticity <= 0) place[axis] = std::clamp(place[axis], travel.min[axis], travel.max[axis]);
    } else if (elasticity <= 0 || std::abs(overshoot) < kRestingGap) {
        speed = 0;
        place[axis] = end;
    } else {
        // A critically damped spring, solved exactly.
        const float rate = 2 / elasticity, decay = std::exp(-rate * seconds);
        // With elasticity 0.1 the rate is 20. An overshoot of 50 at rest has, after 0.05 seconds,
        // a pull of 50 and a decay of 0.368, which leaves 100 * 0.368 = 36.8.
        const float pull = (speed + rate * overshoot) * seconds;
        speed = (speed - rate * pull) * decay;
        place[axis] = end + (overshoot + pull) * decay;
    }
    content->Owner().SetLocalPosition(place);
}

void ScrollView::UpdateBar() {
    if (!vertical_bar_) return;
    const float hidden = Travel().Size().y, shown = Viewport().Size().y;
    vertical_bar_->Owner().SetActive(hidden > 0);
    if (hidden > 0) vertical_bar_->Show(Position().y, shown / (shown + hidden));
}

}  // namespace engine
