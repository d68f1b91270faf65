#pragma once

#include <optional>

#include "engine/ui/ui_rect.h"
#include "game/core/sprite_touch_handler.h"

namespace game {

// A tray of sprite tools that slides in and out. The tools are not its children: author them at the
// hidden coordinate, each with a ReturnPosition at the shown one.
class Panel final : public Component {
public:
    NESTED_ENUM(Direction, vertical, horizontal);

    // The tool of that name stays where it is. Showing does not give the tools their dragging back.
    void ShowPanel(const std::string& notShowDetail = {});
    // Every tool, also the named one, loses dragging and returning.
    void HidePanel(const std::string& notHideDetail = {});
    // The empty name sends every tool back.
    void ReturnItemOnPanel(const std::string& itemName = {});

    void Describe(Schema& schema) override;

    Event<> ShowPanelEvent;  // both on arrival
    Event<> HidePanelEvent;

private:
    void OnFirstFrame() override;

    void SlideTo(Vec3 position, const std::string& tool_left_behind, Action on_arrival);

    Direction direction = Direction::vertical;
    Handle<Object> hidePosition;
    Handle<Object> showPosition;
    float speed = 8;  // units a second
    std::vector<Handle<SpriteTouchHandler>> panelItems;
};

// Slides an interface panel in and out. Set exactly one of `Horizontal` and `Vertical`: each runs a
// slide of its own, with its completion. Author the panel at its hidden place: a hidden place left out
// or refused is that one, where the panel is out of the way.
class PanelController final : public Component {
public:
    using MyDelegate = Action;

    void ShowPanel();
    void HidePanel();
    void ShowPanel(MyDelegate del);
    void HidePanel(MyDelegate del);
    void MovePanel(float target_x, float target_y, MyDelegate del);

    // For the panel's buttons.
    void PanelButtonPress(const std::string& state) { ButtonPressEvent(state); }

    void Describe(Schema& schema) override;

    Event<const std::string&> ButtonPressEvent;

private:
    void OnLoaded() override;

    bool Horizontal = false;  // takes this object's local y for the anchored y
    bool Vertical = false;
    Handle<UiRect> panelRectTransform;
    std::optional<float> xInvisiblePosition;
    float xVisiblePosition = 0;  // also the x of both vertical slides
    std::optional<float> yInvisiblePosition;
    float yVisiblePosition = 0;
    Vec2 authored_{0};
    float second = 0;  // length of a slide; 0 stands for the default
};

}  // namespace game
