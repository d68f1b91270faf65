/*
 * Starts the music, greets the player and leads from the start button to the hangar. A touch-up on
 * the handler only changes the button's animation; the end of "Idle" is what schedules Game, a
 * second later. The first-entry flag in GameSettings chooses the greeting and decides whether Game
 * begins a new game.
 */
#include "game/hub/main_menu.h"

#include "framework/audio/audio_controller.h"
#include "framework/scenes/scene_loader.h"
#include "game/core/game_settings.h"

namespace game {
namespace {

using Jov::AudioController;

constexpr float kMusicVolume = 0.4f;
constexpr float kPressSeconds = 1;
constexpr const char* kWelcomeLine = "n-2";
constexpr const char* kWelcomeBackLine = "n-3";

}  // namespace

void MainMenuController::OnFirstFrame() {
    AudioController::PlayMusic(BackMusic, kMusicVolume);
}

void MainMenuManager::Describe(Schema& schema) {
    schema.Required("startButton", startButton);
    schema.Required("handler", handler);
    schema.Operation("TestButtonNewGame", this, &MainMenuManager::TestButtonNewGame);
    schema.Operation("TestButtonCleanAll", this, &MainMenuManager::TestButtonCleanAll);
    schema.Operation("Vibration_1", this, &MainMenuManager::Vibration_1);
    schema.Operation("Vibration_2", this, &MainMenuManager::Vibration_2);
}

void MainMenuManager::OnFirstFrame() {
    startButton->ended += {this, &MainMenuManager::endAnim};
    handler->ObjTouchUp += {this, &MainMenuManager::startAnimPressStartButton};
    Greet();
}

void MainMenuManager::Greet() {
    if (GameSettings::FirstGameState(firstGame::firstEntry)) {
        // This branch leaves firstStart untouched, so a later menu in the same run can still speak
        // the welcome-back line once the first-entry flag is off.
        AudioController::PlayVoice(kWelcomeLine);
    } else if (std::exchange(firstStart, false)) {
        AudioController::PlayVoice(kWelcomeBackLine);
    }
}

void MainMenuManager::startAnimPressStartButton() {
    AudioController::PlaySound("PressStartButton");
    // Played once, not looped; taking the place of "Idle" raises the end event that endAnim waits
    // for.
    startButton->SetAnimation(0, "Indentation", false);
}

// Only the first press replaces "Idle", so more presses do not start the game again.
void MainMenuManager::endAnim(const TrackEntry& entry) {
    if (entry.Name() == "Idle") Tween::After(kPressSeconds, {this, &MainMenuManager::Game}).Unscaled();
}

void MainMenuManager::Game() {
    // NewGame comes before the switch, because the hangar reads the stored tasks and visits on its
    // first frame.
    if (GameSettings::FirstGameState(firstGame::firstEntry)) GameSettings::NewGame();
    Jov::SceneLoader::SwitchToScene(Jov::Scenes::Hangar);
}

void MainMenuManager::TestButtonNewGame() {
    // Begins anew whatever the first-entry flag says, and skips the button's animation and wait.
    GameSettings::NewGame();
    Jov::SceneLoader::SwitchToScene(Jov::Scenes::Hangar);
}

void MainMenuManager::TestButtonCleanAll() {
    for (const firstGame flag : GameSettings::kVisitFlags) GameSettings::FirstGame(flag);
    GameSettings::FirstGame(firstGame::firstEntry);
}

}  // namespace game
