/*
 * Turns pointer and key input into the state of buttons, toggles, sliders and text fields, and
 * raises their events. Control holds what they share: whether they may react, and the squash that
 * the canvas reads when it draws them. A drag goes from a screen point through the canvas and the
 * track's coordinates to a fraction, from which the slider gets its amount. A toggle and its group
 * refer to each other, and SetGroup() keeps both sides in step.
 */
#include "engine/ui/controls.h"

#include "engine/core/time.h"
#include "engine/core/utf8.h"
#include "engine/input/input.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

constexpr float kPressedScale = 0.9f;
constexpr float kSquashStiffness = 900;
constexpr float kSquashDamping = 24;  // low enough for one small bounce
constexpr Color kDisabledTint{0.8f, 0.8f, 0.8f, 0.55f};

int AxisOf(UiDirection direction) {
    return direction == UiDirection::left_to_right || direction == UiDirection::right_to_left ? 0 : 1;
}

// Between a fraction along the direction and one along the axis, either way.
float Oriented(UiDirection direction, float fraction) {
    const bool reversed = direction == UiDirection::right_to_left || direction == UiDirection::top_to_bottom;
    return reversed ? 1 - fraction : fraction;
}

}  // namespace

bool Control::IsInteractable() const {
    // Starts at the control's own object, so a group on that one counts too.
    for (const Object* object = &Owner(); object; object = object->Parent()) {
        const auto* group = object->Get<CanvasGroup>();
        if (group && !group->interactable) return false;
    }
    return interactable;
}

Color Control::DrawnTint() const {
    return feedback && !interactable ? kDisabledTint : Color::White();
}

void Control::OnPointerDown(const PointerEvent&) {
    pressed_ = feedback && IsInteractable();
}

void Control::OnPointerUp(const PointerEvent&) {
    pressed_ = false;
}

void Control::Describe(Schema& schema) {
    schema.Optional("interactable", interactable);
    schema.Optional("feedback", feedback);
}

// A damped spring pulls the drawn scale to 0.9 while pressed and to 1 otherwise. A press from rest
// leaves a gap of -0.1, which accelerates it by -0.1 * 900 = -90.
void Control::OnUpdate() {
    const float gap = (pressed_ ? kPressedScale : 1) - drawn_scale_;
    // The speed has to be small as well: a spring that swings through its goal has no gap but is
    // still moving.
    if (std::abs(gap) + std::abs(squash_speed_) < 1e-3f) {
        drawn_scale_ += gap;
        return;
    }
    // The speed goes first and the scale then uses the new one, which keeps the spring steadier
    // than the other way round.
    squash_speed_ += (gap * kSquashStiffness - squash_speed_ * kSquashDamping) * Time::UnscaledDelta();
    drawn_scale_ += squash_speed_ * Time::UnscaledDelta();
}

void Control::OnDisable() {
    // Puts the spring at rest, so that a control disabled while pressed does not come back
    // squashed.
    pressed_ = false;
    drawn_scale_ = 1;
    squash_speed_ = 0;
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) clicked();
}

void Button::Describe(Schema& schema) {
    Control::Describe(schema);
    schema.Optional("clicked", clicked);
}

void Toggle::SetOn(bool on) {
    if (on == on_) return;
    // The state and the marks are settled before `changed` is raised. In a group the toggles that
    // go off raise theirs first.
    SetOnSilently(on);
    changed(on);
}

void Toggle::SetOnSilently(bool on) {
    on_ = on;
    ShowState();
    // Switching off ends here, so the SetOn(false) calls below do not spread through the group
    // again.
    if (!on || !group_) return;
    // Loops over a copy, since listeners of the other toggles may change the membership meanwhile.
    // Silent is only this toggle; the others do raise `changed`.
    for (const auto& other : std::vector(group_->members_)) {
        if (other && other != this) other->SetOn(false);
    }
}

void Toggle::SetGroup(ToggleGroup* group) {
    // Leaving comes before joining, so the same group can be set again without listing the toggle
    // twice. OnLoaded() does just that, to enter the list of the group it was loaded with.
    if (group_) std::erase(group_->members_, Handle<Toggle>(this));
    group_ = group;
    if (group) group->members_.emplace_back(this);
    // A toggle that is on when it joins switches the others off.
    SetOnSilently(on_);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    // Outside a group a click does switch a toggle off.
    const bool must_stay_on = on_ && group_;
    if (IsInteractable() && !must_stay_on) SetOn(!on_);
}

void Toggle::Describe(Schema& schema) {
    Control::Describe(schema);
    schema.Optional("is_on", on_);
    schema.Optional("group", group_);
    schema.Optional("on_mark", on_mark);
    schema.Optional("off_mark", off_mark);
    schema.Optional("changed", changed);
}

void Toggle::OnLoaded() {
    SetGroup(group_.Get());
}

void Toggle::ShowState() {
    if (on_mark) on_mark->SetActive(on_);
    if (off_mark) off_mark->SetActive(!on_);
}

void TrackControl::OnDrag(const PointerEvent& event) {
    const auto* canvas = Owner().GetInParents<Canvas>();
    Object& track = handle ? *handle->Owner().Parent() : Owner();
    const auto to_track = track.LocalToWorld().Inverse();
    const Rect area = UiRect::Of(track).Area();
    const int axis = AxisOf(direction);
    // The steps below need a canvas, an inverse transform and a track of some length to divide by.
    if (!IsInteractable() || !canvas || !to_track || area.Size()[axis] <= 0) return;

    const Vec2 finger = to_track->Point(canvas->ToWorld(event.position));
    // On a track from x = -100 to 100 a finger at 50 is at 0.75 along the axis, which is 0.25 from
    // right to left.
    DragTo(Oriented(direction, (finger - area.min)[axis] / area.Size()[axis]));
}

void TrackControl::Describe(Schema& schema) {
    Control::Describe(schema);
    schema.Optional("direction", direction);
    schema.Optional("handle", handle);
}

// Changes the anchors along the track only and keeps those across it. A reversed direction swaps
// the ends, hence min and max: 0 to 0.3 from top to bottom becomes 0.7 to 1.
void TrackControl::Span(UiRect& part, float from, float to) const {
    UiRect& settled = UiRect::Of(part.Owner());
    Vec2 min = settled.AnchorMin(), max = settled.AnchorMax();
    const int axis = AxisOf(direction);
    min[axis] = std::min(Oriented(direction, from), Oriented(direction, to));
    max[axis] = std::max(Oriented(direction, from), Oriented(direction, to));
    settled.SetAnchors(min, max);
}

void Slider::SetAmount(float amount) {
    const float before = amount_;
    // The range may run downwards, such as from 10 to 0, but std::clamp needs its bounds in order.
    amount_ = std::clamp(amount, std::min(min_, max_), std::max(min_, max_));

    auto* image = fill ? fill->Owner().Get<UiImage>() : nullptr;
    if (image && image->mode == UiImage::Mode::filled) {
        image->fill.amount = Fraction();
    } else if (fill) {
        Span(*fill, 0, Fraction());
    }
    // Both ends are the same point, so the handle moves along without being stretched.
    if (handle) Span(*handle, Fraction(), Fraction());
    // The parts above are laid out even if the amount stays the same, which OnLoaded() needs to
    // show the loaded one. Listeners hear only of real changes, so dragging on past an end raises
    // nothing.
    if (amount_ != before) changed(amount_);
}

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = max;
    SetAmount(amount_);
}

float Slider::Fraction() const {
    // An empty range counts as 0, as there is nothing to divide by. An amount of 15 between 10 and
    // 20 gives 0.5.
    return max_ == min_ ? 0 : (amount_ - min_) / (max_ - min_);
}

void Slider::Describe(Schema& schema) {
    TrackControl::Describe(schema);
    schema.Optional("amount", amount_);
    schema.Optional("min", min_);
    schema.Optional("max", max_);
    schema.Optional("fill", fill);
    schema.Optional("changed", changed);
}

void Slider::DragTo(float fraction) {
    SetAmount(Lerp(min_, max_, fraction));
}

void InputField::SetText(std::string text) {
    text_ = std::move(text);
    // Going byte by byte is enough: no byte of a longer UTF-8 letter is in the range of the
    // digits.
    if (digits_only) std::erase_if(text_, [](char letter) { return letter < '0' || letter > '9'; });
    ShowText();
}

void InputField::Describe(Schema& schema) {
    Control::Describe(schema);
    schema.Required("label", label);
    schema.Optional("digits_only", digits_only);
    schema.Optional("concealed", concealed);
}

void InputField::OnUpdate() {
    Control::OnUpdate();
    if (PointerEvents::Selected() == &Owner() && IsInteractable()) {
        editing_ = true;
        // The exchange lets this run once, on the first update after the field loses the selection
        // or stops being interactable. By then editing_ is false, so ShowText() drops the cursor.
        TakeKeys();
    } else if (std::exchange(editing_, false)) {
        ShowText();
        // The listener gets a copy, which stays whole whatever it does to the field.
        edit_ended(std::string(text_));
    }
}

void InputField::TakeKeys() {
    std::string text = text_ + Input::TypedText();
    // Typed text was added first, so a backspace in the same frame removes the newest letter. It
    // cuts a whole letter, which may be several bytes.
    if (Input::KeyPressed("backspace") && !text.empty())
        text.resize(Utf8::Left(text, Utf8::Length(text) - 1).size());
    SetText(std::move(text));
    // Only gives up the selection; `edit_ended` follows in the next OnUpdate().
    if (Input::KeyPressed("enter")) PointerEvents::Select(nullptr);
}

void InputField::ShowText() {
    if (!label) return;
    // One asterisk for each letter, not for each byte.
    label->text = concealed ? std::string(Utf8::Length(text_), '*') : text_;
    if (editing_) label->text += '|';
}

}  // namespace engine
