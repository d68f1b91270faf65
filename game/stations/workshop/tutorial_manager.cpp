/*
 * Decides when a hint appears in the workshop. SetState calls off the previous wait and starts one
 * that fits the new step: a routine that shows a finger, or a tween that asks a screen for its own
 * help. SwitchOff ends a pending wait and hides a finger that shows, so screens call it when a
 * step is done.
 */
#include "game/stations/workshop/tutorial_manager.h"

#include "game/stations/workshop/broken_motor_manager.h"

namespace game::Workshop {

void TutorialManager::Describe(Schema& schema) {
    schema.Required("fingerCarRepairFixButtonTouch", fingerCarRepairFixButtonTouch);
    schema.Required("fingerFixButtonCogwheelTouch", fingerFixButtonCogwheelTouch);
    schema.Required("fingerCogwheelSwipe", fingerCogwheelSwipe);
    schema.Optional("timeWait", timeWait, kLasting);
    schema.Required("waterOilManager", waterOilManager);
    schema.Required("brokenMotorManager", brokenMotorManager);
}

void TutorialManager::OnCreate() {
    // The first one created stays the instance; a later one does not replace it.
    if (!instance) instance = this;
}

// A child who has come this far needs no early hints at any station.
void TutorialManager::OnFirstFrame() {
    for (const firstGame flag : EnumValues<firstGame>()) {
        // Goes by the order of the enum's values, up to and including firstBrokenMotorGame.
        if (flag <= firstGame::firstBrokenMotorGame) GameSettings::FirstGameOver(flag);
    }
}

void TutorialManager::SetState(gameState s) {
    state = s;
    SwitchOff();
    switch (state) {
        case gameState::carRepairBrokenMotorFixButton:
            Timer = StartRoutine(ShowAfterWait(fingerCarRepairFixButtonTouch));
            break;
        case gameState::brokenMotorCogwheel:
            Timer = StartRoutine(ShowAfterWait(fingerFixButtonCogwheelTouch));
            break;
        case gameState::cogwheel: Timer = StartRoutine(ShowAfterWait(fingerCogwheelSwipe)); break;
        case gameState::brokenMotorNewDetails:
            HelpAfterWait({&*brokenMotorManager, &BrokenMotorManager::ShowHelpNewDetails});
            break;
        case gameState::brokenMotorWaterOil:
            HelpAfterWait({&*waterOilManager, &WaterOilManager::ShowHelp});
            break;
        // The wire puzzle is reached through an event it listens to, so no handle to it is needed
        // here.
        case gameState::piping: HelpAfterWait({this, &TutorialManager::AskForWireHint}); break;
        default: break;
    }
}

void TutorialManager::SwitchOff() {
    HideHelpPiping();
    if (tween) {
        tween.Kill();
        waterOilManager->HideHelp();
    }
    Timer.Stop();
    if (currentObject) currentObject->SetActive(false);
    currentObject = nullptr;
}

Routine TutorialManager::ShowAfterWait(Handle<Object> finger) {
    co_await Wait::Seconds(timeWait);
    // Set after the wait, so currentObject stands for a finger that really shows and SwitchOff has
    // nothing to hide before that.
    currentObject = finger;
    finger->SetActive(true);
}

void TutorialManager::HelpAfterWait(Action help) {
    tween = Tween::After(timeWait, std::move(help)).Unscaled();
}

}  // namespace game::Workshop
