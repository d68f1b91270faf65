/*
 * Ends the run when the road timer reaches zero, and until then switches between running and
 * paused. The pause and resume operations and the escape key all go through SetPaused, which does
 * nothing once Win has set isBreak. CarController polls IsPause to halt the player's car, while
 * the statistics, the coin saving and the other cars react to onGameOver. The last step of the win
 * display waits for onShowedPanel, raised when the win panel's slide is complete.
 */
#include "game/stations/road/button_controller.h"

#include "engine/scene/stage.h"
#include "framework/audio/audio_controller.h"
#include "framework/core/key_listener.h"
#include "framework/core/pause_manager.h"
#include "framework/scenes/scene_loader.h"
#include "game/stations/road/timer.h"

namespace game {
namespace {

constexpr Vec2 kPauseButtonShown{-60, -60};
constexpr Vec2 kPauseButtonHidden{60, -60};
constexpr Vec2 kPausePanelShown{0, 130};
constexpr Vec2 kWinPanelShown{0, 0};
constexpr float kFanfareVolume = 0.7f;

}  // namespace

// A function-local static gives one event for the whole program, created on first use, so
// listeners may subscribe before a ButtonController exists.
Event<>& ButtonController::onGameOver() {
    static Event<> event;
    return event;
}

Event<>& ButtonController::onShowedPanel() {
    static Event<> event;
    return event;
}

void ButtonController::Describe(Schema& schema) {
    schema.Required("winButton", winButton);
    schema.Required("exitButton", exitButton);
    schema.Required("panelTimer", panelTimer);
    schema.Required("btnPause", btnPause);
    schema.Required("panelPause", panelPause);
    schema.Required("panelWin", panelWin);
    schema.Optional("_tinerPosShow", _tinerPosShow);
    schema.Optional("_timerPosHide", _timerPosHide);
    schema.Optional("pause_hidden_pos", pause_hidden_pos);
    schema.Optional("animSpeed", animSpeed);
    schema.Optional("list_controlButtons", list_controlButtons);
    schema.Operation("BtnPause", this, &ButtonController::BtnPause);
    schema.Operation("BtnResume", this, &ButtonController::BtnResume);
    schema.Operation("BtnRestart", this, &ButtonController::BtnRestart);
    schema.Operation("BtnMainMenu", this, &ButtonController::BtnMainMenu);
    schema.Operation("BtnNextLevel", this, &ButtonController::BtnNextLevel);
    schema.Operation("BtnUpMove", this, &ButtonController::BtnUpMove);
    schema.Operation("BtnDownMove", this, &ButtonController::BtnDownMove);
}

void ButtonController::OnEnable() {
    for (const auto& button : {winButton, exitButton})
        Listen(button->clicked, {this, &ButtonController::BtnMainMenu});
    Jov::KeyListener::AddKey(Jov::kEscapeKey);
    Listen(Jov::KeyListener::OnKeyPressed(), {this, &ButtonController::OnKey});
}

void ButtonController::OnFirstFrame() {
    isPause = false;
    // Starts the panel out of view at the same point that SetPaused slides it back to; with the
    // default of 600 it travels between y 600 and y 130.
    panelPause->SetAnchoredPosition({0, pause_hidden_pos});
}

// A pause that began in the very last frame is waited for, or both panels would show.
void ButtonController::OnUpdate() {
    // Without the isBreak test the win would be repeated on later frames, because the time left
    // stays at or below zero.
    if (Timer::instance->CurrentTime() <= 0 && !isBreak && !isPause) Win();
}

// Call it once per run: it has no guard of its own, and CoinSaver adds the run's coins to the
// stored total whenever onGameOver is raised.
void ButtonController::Win() {
    onGameOver()();
    // The engine sound is a loop, so it would play on under the fanfare if it were not stopped by
    // name.
    Jov::AudioController::StopSound(CarController::kEngineSound);
    Jov::AudioController::PlaySound("tadam").Volume(kFanfareVolume);
    // Halts the player's car through IsPause. PauseManager is left alone here, so the win does not
    // pause the game as a whole.
    isPause = true;
    Slide(*panelWin, kWinPanelShown).OnComplete({this, [] { onShowedPanel()(); }});
    ShowControls(false);
    isBreak = true;
}

void ButtonController::BtnPause() {
    SetPaused(true);
}

void ButtonController::BtnResume() {
    SetPaused(false);
}

// The back key is the road's pause button, so the way out stays behind the pause panel.
void ButtonController::OnKey(const Jov::KeyCode& key) {
    if (key == Jov::kEscapeKey) SetPaused(!isPause);
}

void ButtonController::BtnRestart() {
    // The pause is held by PauseManager and not by this component, so it is lifted before the
    // scene is loaded again.
    Jov::PauseManager::SetPause(false);
    Stage::LoadNextFrame(Stage::ActiveSceneName());
}

void ButtonController::BtnMainMenu() {
    Jov::PauseManager::SetPause(false);
    Jov::SceneLoader::SwitchToScene(Jov::Scenes::Hangar);
}

void ButtonController::BtnNextLevel() {
    Jov::PauseManager::SetPause(false);
}

void ButtonController::SetPaused(bool paused) {
    if (isBreak) return;  // the pause button can still be hit while it slides out
    isPause = paused;
    Jov::PauseManager::SetPause(paused);
    Slide(*panelPause, paused ? kPausePanelShown : Vec2(0, pause_hidden_pos));
    ShowControls(!paused);
}

// The pause button and the timer slide sideways, as their shown and hidden places differ in x. The
// control buttons are switched at once, and an empty list is fine.
void ButtonController::ShowControls(bool shown) {
    Slide(*btnPause, shown ? kPauseButtonShown : kPauseButtonHidden);
    Slide(*panelTimer, shown ? _tinerPosShow : _timerPosHide);
    for (const auto& button : list_controlButtons) button->Owner().SetActive(shown);
}

// Unscaled, because the pause panel has to move while the game is paused; a tween in game time
// could stand still with it.
Tween ButtonController::Slide(UiRect& panel, Vec2 to) const {
    return Tween::MoveAnchored(panel, to, animSpeed).Unscaled();
}

}  // namespace game
