/*
 * Slides two kinds of trays between a hidden and a shown place. Panel moves itself and its
 * separate sprite tools at a common speed through SlideTo, and raises its event once the tray has
 * arrived. PanelController moves one interface rectangle for a fixed time through MovePanel, and
 * hands the caller's action to the tween as its completion. ShowPanel and HidePanel differ only in
 * the target and, for Panel, in switching the tools off first.
 */
#include "game/core/panels/sliding_panels.h"

#include "engine/animation/tween.h"

namespace game {
namespace {

constexpr float kDefaultSlideSeconds = 0.5f;

void LogNoMethod() {
    Log::Info("no method");
}

}  // namespace

void Panel::Describe(Schema& schema) {
    schema.Optional("direction", direction);
    schema.Required("hidePosition", hidePosition);
    schema.Required("showPosition", showPosition);
    schema.Required("speed", speed, kUnitsASecond);
    schema.Optional("panelItems", panelItems);
    schema.Operation("ShowPanel", this, &Panel::ShowPanel);
    schema.Operation("HidePanel", this, &Panel::HidePanel);
}

// Jumps without a tween, so no event is raised. The tools are left where they are.
void Panel::OnFirstFrame() {
    Owner().SetPosition(hidePosition->Position());
}

void Panel::ShowPanel(const std::string& notShowDetail) {
    SlideTo(showPosition->Position(), notShowDetail, {this, [this] { ShowPanelEvent(); }});
}

void Panel::HidePanel(const std::string& notHideDetail) {
    // The tools are switched off before the slide starts, so that a finger cannot pull one away
    // from a tray that is leaving.
    for (const auto& tool : panelItems) {
        tool->SwitchDrag(false);
        tool->SwitchTurnBack(false);
    }
    SlideTo(hidePosition->Position(), notHideDetail, {this, [this] { HidePanelEvent(); }});
}

void Panel::ReturnItemOnPanel(const std::string& itemName) {
    for (const auto& tool : panelItems) {
        if (itemName.empty()) {
            tool->TurnBack();
        } else if (tool->Owner().Name() == itemName) {
            // Only the first tool of that name goes back. A name that matches none does nothing.
            return tool->TurnBack();
        }
    }
}

void Panel::SlideTo(Vec3 position, const std::string& tool_left_behind, Action on_arrival) {
    for (const auto& item : panelItems) {
        Object& tool = item->Owner();
        if (tool.Name() == tool_left_behind) continue;
        // A tool moves along the slide axis alone and so keeps its own place across the tray,
        // while the tray takes the whole position.
        const Tween slide = direction == Direction::vertical ? Tween::MoveY(tool, position.y, speed)
                                                             : Tween::MoveX(tool, position.x, speed);
        slide.SpeedBased();
    }
    // Only the tray's tween carries the completion, so the event comes once, however many tools
    // there are. With a speed of 8, a way of 4 units takes half a second.
    Tween::Move(Owner(), position, speed).SpeedBased().OnComplete(std::move(on_arrival));
}

void PanelController::Describe(Schema& schema) {
    schema.Optional("Horizontal", Horizontal);
    schema.Optional("Vertical", Vertical);
    schema.Required("panelRectTransform", panelRectTransform);
    schema.Optional("xInvisiblePosition", xInvisiblePosition, kPlace);
    schema.Optional("xVisiblePosition", xVisiblePosition, kPlace);
    schema.Optional("yInvisiblePosition", yInvisiblePosition, kPlace);
    schema.Optional("yVisiblePosition", yVisiblePosition, kPlace);
    schema.Optional("second", second, kSeconds);
    schema.Operation("PanelButtonPress", this, &PanelController::PanelButtonPress);
}

// Keeps the anchored place before a slide changes it; HidePanel falls back on it for a hidden
// coordinate that was not set.
void PanelController::OnLoaded() {
    if (panelRectTransform) authored_ = panelRectTransform->AnchoredPosition();
}

void PanelController::ShowPanel() {
    ShowPanel(&LogNoMethod);
}

void PanelController::HidePanel() {
    HidePanel(&LogNoMethod);
}

void PanelController::ShowPanel(MyDelegate del) {
    if (Horizontal) MovePanel(xVisiblePosition, Owner().LocalPosition().y, del);
    if (Vertical) MovePanel(xVisiblePosition, yVisiblePosition, del);
}

void PanelController::HidePanel(MyDelegate del) {
    if (Horizontal) MovePanel(xInvisiblePosition.value_or(authored_.x), Owner().LocalPosition().y, del);
    if (Vertical) MovePanel(xVisiblePosition, yInvisiblePosition.value_or(authored_.y), del);
}

void PanelController::MovePanel(float target_x, float target_y, MyDelegate del) {
    // A zero length is replaced in the field itself, so later slides use 0.5 seconds too.
    if (second == 0) second = kDefaultSlideSeconds;
    Tween::MoveAnchored(*panelRectTransform, {target_x, target_y}, second)
        .Linear()
        .OnComplete(std::move(del));
}

}  // namespace game
