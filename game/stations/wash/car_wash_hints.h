#pragma once

#include "game/core/station_bases.h"
#include "game/tutorial/finger_swipe.h"

namespace game::CarWash {

enum class gameState { mud, foam, carMoveAway };

// When the sponge has lain idle for a while, makes it pulse and shows the way to the car.
class TutorialManager final : public TutorialManagerBase<TutorialManager, gameState> {
public:
    void SetState(gameState state) override;
    void SetState();  // waits afresh for the present state's hint
    void TurnOff() override;

    void Describe(Schema& schema) override;

private:
    void OnCreate() override { instance = this; }

    void showTutorial();
    void ShowHint();

    Handle<FingerSwipe> finger;
    Handle<Object> sponge;
    std::optional<gameState> currentState;
    Tween blink;
};

}  // namespace game::CarWash
