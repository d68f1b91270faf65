#pragma once

#include "engine/animation/tween.h"
#include "engine/ui/controls.h"
#include "game/stations/road/car_controller.h"

namespace game {

// Slides an interface object between two anchored positions, in game time. It starts hidden.
class PanelAlignUI final : public Component {
public:
    static Event<PanelAlignUI&>& OnShowPanel();
    static Event<PanelAlignUI&>& OnHidePanel();

    void Show();
    void Hide();

    void Describe(Schema& schema) override;

    Event<PanelAlignUI&> OnShowPanelComplete;
    Event<PanelAlignUI&> OnHidePanelComplete;

private:
    void OnCreate() override;
    void Slide(Vec2 to, Ease ease, const Event<PanelAlignUI&>& arrived);

    Handle<UiRect> rectTransform;
    Vec2 deltaShiftShow{0};
    Vec2 deltaShiftHide{0};
    Ease easeShow = Ease::OutBounce;
    Ease easeHide = Ease::OutCirc;
    float speed = 1;  // seconds of a slide
    bool isChangeSiblings = true;
};

// Beside a Button.
class ButtonBase : public Component {
public:
    virtual void OnButton() { OnButtonClick(*this); }
    virtual void SetInteractable(bool interactable);

    Event<ButtonBase&> OnButtonClick;

protected:
    void OnCreate() override;

private:
    Handle<Button> button;
};

class CarUIButton : public ButtonBase {
public:
    // Binds the button to the car and slides it in.
    void Init(CarController& car);

protected:
    Handle<CarController> carController;

private:
    Handle<PanelAlignUI> panelAlignUI;
};

class CarUIButtonUp final : public CarUIButton {
public:
    void OnButton() override;
};

class CarUIButtonDown final : public CarUIButton {
public:
    void OnButton() override;
};

}  // namespace game
