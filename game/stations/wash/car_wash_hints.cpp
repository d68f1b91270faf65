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
    schema.Required("scrub", scrub);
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

// Wherever the sponge lies, the hand leads it across the car to the dirt that is left.
void TutorialManager::ShowHint() {
    if (mask_) scrub->SetPosition(Vec3(mask_->FarthestWorkFrom(sponge->Position()), scrub->Position().z));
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
