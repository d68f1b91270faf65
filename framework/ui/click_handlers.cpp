/*
 * Connects clicks, buttons and toggles to the virtual methods of subclasses. Each OnCreate finds
 * the control on its own object and keeps a handle to it; the button and toggle bases also
 * subscribe to its event and prepare the object for scaling.
 */
#include "framework/ui/click_handlers.h"

#include "engine/animation/animator.h"

namespace Jov {
namespace {

// A control grows and shrinks about its middle, also while the game is paused.
UiRect& PrepareForAnimation(Object& control, bool center_pivot) {
    if (auto* animator = control.Get<Animator>()) animator->unscaled = true;
    UiRect& rect = UiRect::Of(control);
    if (center_pivot) RectTransformUtils::CenterPivot(rect);
    return rect;
}

}  // namespace

void PointerClickBase::OnCreate() {
    selectable = Owner().Get<Control>();
}

// An object without a control takes every click. The control is looked up once, in OnCreate, so
// one added later is not noticed.
void PointerClickBase::OnPointerClick(const PointerEvent& event) {
    if (!selectable || selectable->IsInteractable()) Click(event);
}

PointerClickHandler& PointerClickHandler::OnClick(Callback<const PointerEvent&> listener) {
    click += std::move(listener);
    return *this;
}

void PointerClickHandler::Describe(Schema& schema) {
    schema.Optional("click", click);
}

void ButtonClickHandler::Describe(Schema& schema) {
    schema.Optional("center_pivot", center_pivot);
}

void ButtonClickHandler::OnCreate() {
    button = &Owner().Require<Button>();
    button->clicked += {this, &ButtonClickHandler::OnButtonClick};
    rectTransform = &PrepareForAnimation(Owner(), center_pivot);
}

void ToggleButton::Describe(Schema& schema) {
    schema.Optional("center_pivot", center_pivot);
}

void ToggleButton::OnCreate() {
    toggle = &Owner().Require<Toggle>();
    toggle->changed += {this, &ToggleButton::OnValueChanged};
    rectTransform = &PrepareForAnimation(Owner(), center_pivot);
}

void RectTransformUtils::CenterPivot(UiRect& rt) {
    const Vec2 center(0.5f);
    // Computed before the pivot changes. From pivot (0, 0), size (100, 40) and scale 1, the shift
    // is (50, 20), which cancels the jump that the new pivot would cause.
    const Vec2 shift = MultiplyV2({center - rt.Pivot(), rt.SizeDelta(), rt.Owner().LocalScale()});
    rt.SetPivot(center);
    rt.SetAnchoredPosition(rt.AnchoredPosition() + shift);
}

Vec2 RectTransformUtils::MultiplyV2(std::initializer_list<Vec2> items) {
    // Starts at one, so an empty list gives (1, 1).
    Vec2 product(1);
    for (const Vec2& item : items) product *= item;
    return product;
}

}  // namespace Jov
