/*
 * Provides sliding panels and the buttons that steer the car. A click reaches ButtonBase, which
 * passes it to the virtual OnButton; the up and down buttons first report the click and then move
 * the car. Init must come before the first click on them, since it supplies the car and slides the
 * button in from its hidden place.
 */
#include "game/stations/road/lane_buttons.h"

namespace game {

Event<PanelAlignUI&>& PanelAlignUI::OnShowPanel() {
    static Event<PanelAlignUI&> event;
    return event;
}

Event<PanelAlignUI&>& PanelAlignUI::OnHidePanel() {
    static Event<PanelAlignUI&> event;
    return event;
}

void PanelAlignUI::Describe(Schema& schema) {
    schema.Optional("deltaShiftShow", deltaShiftShow);
    schema.Optional("deltaShiftHide", deltaShiftHide);
    schema.Optional("easeShow", easeShow);
    schema.Optional("easeHide", easeHide);
    schema.Optional("speed", speed, kLasting);
    schema.Optional("isChangeSiblings", isChangeSiblings);
}

void PanelAlignUI::OnCreate() {
    rectTransform = &UiRect::Of(Owner());
    rectTransform->SetAnchoredPosition(deltaShiftHide);
}

void PanelAlignUI::Show() {
    // The largest int asks for the last place among the siblings, and Hide asks for the first.
    if (isChangeSiblings) Owner().SetSiblingIndex(std::numeric_limits<int>::max());
    Slide(deltaShiftShow, easeShow, OnShowPanelComplete);
    // Raised as the slide begins; OnShowPanelComplete follows on arrival.
    OnShowPanel()(*this);
}

void PanelAlignUI::Hide() {
    if (isChangeSiblings) Owner().SetSiblingIndex(0);
    Slide(deltaShiftHide, easeHide, OnHidePanelComplete);
    OnHidePanel()(*this);
}

void PanelAlignUI::Slide(Vec2 to, Ease ease, const Event<PanelAlignUI&>& arrived) {
    // The event is captured by reference and used when the tween ends, so it has to outlive the
    // slide. Both callers pass members of this panel.
    const auto report = [this, &arrived] { arrived(*this); };
    Tween::MoveAnchored(*rectTransform, to, speed).Eased(ease).OnComplete({this, report});
}

void ButtonBase::OnCreate() {
    button = &Owner().Require<Button>();
    // OnButton is virtual, so this one subscription runs the override of the derived button.
    button->clicked += {this, &ButtonBase::OnButton};
}

void ButtonBase::SetInteractable(bool interactable) {
    // The button is looked up in OnCreate; a call before that changes nothing and is not
    // remembered.
    if (button) button->interactable = interactable;
}

void CarUIButton::Init(CarController& car) {
    carController = &car;
    panelAlignUI = &Owner().Require<PanelAlignUI>();
    panelAlignUI->Show();
}

void CarUIButtonUp::OnButton() {
    CarUIButton::OnButton();
    carController->MoveUp();
}

void CarUIButtonDown::OnButton() {
    CarUIButton::OnButton();
    carController->MoveDown();
}

}  // namespace game
