#pragma once

#include "engine/ui/controls.h"
#include "game/core/panels/control_panel.h"

namespace game {

// The car jack. It only keeps pace: the car's tilt decides when the car is up or down.
class Jack final : public Component {
public:
    void Switch(bool on);
    void Cancel();

    void DragSwitch(bool state) { handler->SwitchDrag(state); }
    void TurnBackSwitch(bool state) { handler->SwitchTurnBack(state); }
    void TurnOffHandler(bool state) { handler->TurnOff(state); }
    void SetOrderInLayer(int order) { ren->order = order; }
    game::ControlPanel& ControlPanel() const { return *controlPanel; }

    void Describe(Schema& schema) override;

    Event<> Top;
    Event<> Bottom;

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

    void PickUp(const std::string& button);
    void PutDown(const std::string& button);
    void Crank(bool upwards);
    void ChechSliderDirection(bool raising);
    void MoveParts(Vec3 target_1, Vec3 target_2, const Event<>& arrived);

    Handle<Object> element_1, element_2;
    Handle<game::ControlPanel> controlPanel;
    float speed = 1;  // in the parts' own units, a second
    Handle<SpriteTouchHandler> handler;
    Handle<Slider> indicatorJack;  // its ranges expect element_2 to start at a local height of 1

    Vec3 startPositionElement1{0}, startPositionElement2{0}, targetElement1{0}, targetElement2{0};
    bool isJackUp = false;
    bool up = false, down = false;
    Handle<SpriteRenderer> ren;
};

}  // namespace game
