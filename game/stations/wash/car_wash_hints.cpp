#include "game/stations/wash/car_wash_hints.h"

#include "game/stations/shared/pulse.h"

namespace game::CarWash {
namespace {

constexpr float kPulseScale = 1.2f;

}  // namespace

void TutorialManager::Describe(Schema& schema) {
    TutorialManagerBase::Describe(schema);
    schema.Required("finger", finger);
    schema.Required("sponge", sponge);
}

void TutorialManager::SetState(gameState state) {
    if (state == gameState::mud || state == gameState::foam) {
        currentState = state;
        showTutorial();
    } else if (state == gameState::carMoveAway) {
        TurnOff();
        currentState.reset();
    }
}

void TutorialManager::SetState() {
    if (currentState) showTutorial();
}

void TutorialManager::showTutorial() {
    TurnOff();
    timer = Tween::After(timeWait, {this, &TutorialManager::ShowHint});
}

void TutorialManager::ShowHint() {
    blink = Pulse(*sponge, kPulseScale);
    finger->On();
}

void TutorialManager::TurnOff() {
    timer.Kill();
    blink.Kill();  // not paused: resuming the game would play it again
    finger->Off();
    SettleAfterPulse(*sponge);
}

}  // namespace game::CarWash
