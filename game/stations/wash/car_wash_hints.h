#pragma once

#include "game/core/station_bases.h"
#include "game/stations/shared/touch_masks.h"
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
    void OnFirstFrame() override { MaskCarWash::OnMaskStart() += {this, &TutorialManager::SetMask}; }
    void SetMask(MaskCarWash& mask) { mask_ = &mask; }

    void showTutorial();
    void ShowHint();

    Handle<FingerSwipe> finger;
    Handle<Object> sponge;
    // Where the hand takes the sponge: moved, each time the hand shows, onto the dirt farthest from it.
    Handle<Object> scrub;
    Handle<MaskCarWash> mask_;  // the layer that the sponge erases now
    std::optional<gameState> currentState;
    Tween blink;
};

}  // namespace game::CarWash
