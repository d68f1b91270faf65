/*
 * Gives the player some time to act and then shows a finger for what comes next. SetState clears
 * the old hint and its timer before it starts another, so at most one is pending. Pump calls
 * SwitchOff when it is picked up and SetState again at each stroke, which restarts the wait.
 */
#include "game/stations/tyres/hand_pump/pump_hints.h"

#include "framework/audio/audio_controller.h"
#include "game/stations/tyres/wiring.h"

namespace game::TireService {
namespace {

constexpr float kFirstCarryWait = 1, kFirstTapWait = 2;
constexpr float kPulseGrowth = 0.2f, kPulseSeconds = 0.5f, kShrinkSeconds = 0.1f;

bool IsFirstVisit() {
    return GameSettings::FirstGameState(firstGame::firstTireService);
}

}  // namespace

void TutorialManager::Describe(Schema& schema) {
    schema.Required("fingerSwipeTutorial", fingerSwipeTutorial);
    schema.Required("fingerTouchTutorial", fingerTouchTutorial);
    schema.Required("pump", pump);
    schema.Optional("timeWait", timeWait, kLasting);
}

void TutorialManager::OnFirstFrame() {
    startPumpScale = pump->LocalScale();
    firstMovementPump = firstPumpWheel = IsFirstVisit();
}

void TutorialManager::SetState(gameState state) {
    SwitchOff();
    switch (state) {
        case gameState::movementPump:
            // The short wait is spent by its first use: on a first visit 1 second, after that
            // timeWait, which is 4 unless the scene sets it.
            timer = tyres::Later(std::exchange(firstMovementPump, false) ? kFirstCarryWait : timeWait,
                                 {this, &TutorialManager::HintCarrying});
            break;
        case gameState::pumpWheel:
            timer = tyres::Later(std::exchange(firstPumpWheel, false) ? kFirstTapWait : timeWait,
                                 {this, &TutorialManager::HintTapping});
            break;
        case gameState::carMoveAway:
            if (IsFirstVisit()) GameSettings::FirstGameOver(firstGame::firstTireService);
            break;
    }
}

void TutorialManager::HintCarrying() {
    Tween::Scale(*pump, startPumpScale + kPulseGrowth, kPulseSeconds).YoyoForever();
    fingerSwipeTutorial->On();
}

void TutorialManager::HintTapping() {
    fingerTouchTutorial->On();
    Jov::AudioController::PlaySound("n-34");
}

void TutorialManager::SwitchOff() {
    timer.Kill();
    // The pulse repeats for ever, so it is killed before the shrink starts; the other way round,
    // the shrink would die too and leave the picture enlarged.
    Tween::KillAllOf(*pump);
    Tween::Scale(*pump, startPumpScale, kShrinkSeconds);
    fingerSwipeTutorial->Off();
    fingerTouchTutorial->Off();
}

}  // namespace game::TireService
