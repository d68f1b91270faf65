#pragma once

#include "engine/ui/controls.h"
#include "framework/framework.h"

// Bases for components that react to a click, a button or a toggle. A subclass that overrides OnCreate
// or Describe calls its base's too.
namespace Jov {

// A click on any interface element, ignored while a control on the same object is not interactable.
class PointerClickBase : public Component, public PointerListener {
public:
    void OnPointerClick(const PointerEvent& event) override;
    virtual void Click(const PointerEvent& event) = 0;

protected:
    void OnCreate() override;

    Handle<Control> selectable;
};

class PointerClickHandler : public PointerClickBase {
public:
    PointerClickHandler& OnClick(Callback<const PointerEvent&> listener);
    void Click(const PointerEvent& event) override { click(event); }
    void Describe(Schema& schema) override;

    Event<const PointerEvent&> click;
};

// Needs a Button on its object.
class ButtonClickHandler : public Component {
public:
    virtual void OnButtonClick() = 0;
    void Describe(Schema& schema) override;

    bool center_pivot = true;

protected:
    void OnCreate() override;

    Handle<Button> button;
    Handle<UiRect> rectTransform;
};

// Needs a Toggle on its object.
class ToggleButton : public Component {
public:
    virtual void OnValueChanged(bool val) = 0;
    void Describe(Schema& schema) override;

    bool center_pivot = true;

protected:
    void OnCreate() override;
    void SetToggle(bool param) { toggle->SetOn(param); }

    Handle<Toggle> toggle;
    Handle<UiRect> rectTransform;
};

namespace RectTransformUtils {

// The rectangle stays where it is drawn.
void CenterPivot(UiRect& rt);
Vec2 MultiplyV2(std::initializer_list<Vec2> items);

}  // namespace RectTransformUtils
}  // namespace Jov
