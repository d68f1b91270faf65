#pragma once

#include "game/core/station_bases.h"
#include "game/tutorial/finger_swipe.h"

namespace game::TireService {

NAMED_ENUM(gameState, movementPump, pumpWheel, carMoveAway);

// The hand pump's hints, which come sooner on the first visit.
class TutorialManager final : public Component, public StationInstance<TutorialManager> {
public:
    void SetState(gameState state);
    void SwitchOff();

    void Describe(Schema& schema) override;

private:
    void OnCreate() override { instance = this; }
    void OnFirstFrame() override;

    void HintCarrying();
    void HintTapping();

    Handle<FingerSwipe> fingerSwipeTutorial, fingerTouchTutorial;
    Handle<Object> pump;  // its picture, not the object that moves: SwitchOff stops all its tweens
    Vec2 startPumpScale{1};
    float timeWait = 4;
    Tween timer;
    bool firstMovementPump = false, firstPumpWheel = false;
};

}  // namespace game::TireService
