#pragma once

#include "engine/animation/animator.h"
#include "game/core/panels/control_panel.h"
#include "game/core/panels/sliding_panels.h"
#include "game/stations/tyres/worker.h"

namespace game {

// The pressure that a wheel starts with: Pumped is too much, BlowAway is flat.
NAMED_ENUM(WheelState, Normal, Pumped, BlowAway);

namespace TireService_2 {

// state_1 is right, state_2 to state_4 ever flatter, state_5 too much and state_6 burst.
NAMED_ENUM(StateWheel, state_1 = 1, state_2, state_3, state_4, state_5, state_6);

// The compressor's gauge. Its needle's angle is the pressure: upright is 50 percent.
class Manometer final : public Component {
public:
    static Event<int, StateWheel>& WheelStateEvent();  // with the percent
    static Event<>& onWheelBoom();
    static Event<>& stopEffect();

    static int calculationPercent(float angle, bool turnLeft);
    static bool IsRight(int percent) { return percent >= 41 && percent <= 59; }

    void Pumping() { Drive(true); }
    void BlowAway() { Drive(false); }
    void Stop();
    void ShowManometer() { panel->ShowPanel(); }
    void HideManometer() { panel->HidePanel(); }
    void SetWheelState(WheelState start);
    void SetWheelState() { SetWheelState(WheelState::BlowAway); }

    int Reading() const { return calculationPercent(arrow->LocalAngle(), turnLeft); }

    void Describe(Schema& schema) override;

    Event<int> StopEvent;

private:
    void OnEnable() override { Listen(worker_2->onChangeWheel, {this, &Manometer::ResetPercent}); }
    void OnPhysicsStep() override;

    void Drive(bool pumping);
    void rotateLeft() { arrow->Rotate(step); }
    void rotateRight() { arrow->Rotate(-step); }
    void FollowBand();
    void Report(StateWheel band);
    void Burst();
    void RunEmpty();
    void ResetPercent();  // the spare wheel is on
    void PointAtNeededButton();

    Handle<Object> arrow;
    float step = 0.5f;  // degrees a physics step; less than one percent, or readings are skipped
    Handle<Panel> panel;
    Handle<ControlPanel> controlPanel;
    Handle<Animator> arrowTremble;
    Handle<Worker> worker_2;
    Handle<Object> rightMark;  // shown while the pressure is right; may be none

    bool on = false;
    bool turnLeft = false;  // pumping
    int percent = 0;
    StateWheel curentWheelState = StateWheel::state_1;
    bool _isPlay = false;  // the cheer has been heard on this approach
};

}  // namespace TireService_2
}  // namespace game
