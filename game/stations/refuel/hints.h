#pragma once

#include "game/core/station_bases.h"
#include "game/tutorial/gestures/finger_tutorial.h"

namespace game {
namespace Refill {

class GameManager;

NAMED_ENUM(gameState, makeOrder, fillingMachine);

// Records the stage that the director has reached. No hint depends on it.
class TutorialManager final : public Component, public StationInstance<TutorialManager> {
public:
    void SetState(gameState s) { state = s; }
    void SwitchOff() {}

private:
    void OnCreate() override;

    gameState state = gameState::makeOrder;
};

}  // namespace Refill

// The fingers that show how to open the tank. The pistol's hint is the director's, the card's the terminal's.
class FingerRefill final : public Component {
public:
    void PlayFingerTutorialTup();    // taps the flap
    void PlatFingerTutorialTwist();  // circles the cap
    void StopFingerTutorial();

    void Describe(Schema& schema) override;

private:
    void OnEnable() override;
    Routine TapOnceStill();

    Handle<Refill::GameManager> gameManager;
    Handle<Object> FingerTwistPos;
    Handle<Jov_Tutorials::FingerTutorial> fingerTutorial;
    bool isTupCap = false;  // the flap has been tapped
};

}  // namespace game
