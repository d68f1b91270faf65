#pragma once

#include "game/core/station_bases.h"

namespace game::Workshop {

class BrokenMotorManager;
class WaterOilManager;

NAMED_ENUM(gameState, carRepairBrokenMotorFixButton, carRepairBrokenDetails, brokenMotorPipingAndCogwheel,
           brokenMotorPiping, brokenMotorCogwheel, brokenMotorBrokenDetails, brokenMotorNewDetails,
           brokenMotorWaterOil, carRepairNewDetails, piping, cogwheel, carMoveAway);

// The hints of all four screens. Every step reports its state, which starts the wait afresh.
class TutorialManager final : public Component, public StationInstance<TutorialManager> {
public:
    void SetState(gameState s);
    // Pulses that have begun are left to their screens.
    void SwitchOff();
    gameState State() const { return state; }

    void Describe(Schema& schema) override;

    Event<> ShowHelpPiping;
    Event<> HideHelpPiping;

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    Routine ShowAfterWait(Handle<Object> finger);
    void HelpAfterWait(Action help);
    void AskForWireHint() { ShowHelpPiping(); }

    Handle<Object> fingerCarRepairFixButtonTouch, fingerFixButtonCogwheelTouch, fingerCogwheelSwipe;
    float timeWait = 4;
    Handle<WaterOilManager> waterOilManager;
    Handle<BrokenMotorManager> brokenMotorManager;

    gameState state = gameState::carRepairBrokenMotorFixButton;
    RoutineHandle Timer;           // the wait for a finger
    Handle<Object> currentObject;  // the finger that shows
    Tween tween;                   // the wait for any other help
};

}  // namespace game::Workshop
