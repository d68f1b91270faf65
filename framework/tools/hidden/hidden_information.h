#pragma once

#include <string>

#include "engine/input/gestures.h"
#include "engine/ui/pointer_events.h"
#include "framework/framework.h"

namespace Jov {

// The testers' way in: six quick taps on its object replace the running scene with a prompt for the
// access code, and then with the hidden window. Give the object a touchable graphic or a collider; with
// both, a tap counts twice.
class HiddenInformation : public Component, public PointerListener, public PressListener {
public:
    class AccessWindow;
    class HiddenWindow;
    class PointerClickHandler;
    class TestHelper;

    static constexpr char sceneName[] = "HiddenInfo";
    static constexpr int required_clicks = 5;  // the tap after these opens it

    static void ShowAccessWindow();
    static void ShowWindow(const std::string& backToSceneName);

    void OnPointerClick(const PointerEvent&) override { CountTap(); }
    void OnPress() override { CountTap(); }
    void Describe(Schema& schema) override;

    bool active = true;

private:
    void CountTap();
    Routine ClearCountClicks();

    int clicksInRow = 0;
    RoutineHandle pending_reset_;
};

// Unlike Jov::PointerClickHandler, it hears every click, whatever the state of a control beside it.
class HiddenInformation::PointerClickHandler : public Component, public PointerListener {
public:
    PointerClickHandler& OnClick(Action action);
    void OnPointerClick(const PointerEvent&) override { click(); }
    void Describe(Schema& schema) override;

    Event<> click;
};

}  // namespace Jov
