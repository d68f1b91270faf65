#pragma once

#include "framework/core/key_listener.h"
#include "game/stations/road/lane_buttons.h"

namespace game {

// Runs the course of the game: running, paused, won. Its slides move in real time.
class ButtonController final : public Component {
public:
    static Event<>& onGameOver();
    static Event<>& onShowedPanel();  // the win panel has arrived

    // The car is halted: by the pause, or for good.
    bool IsPause() const { return isPause; }

    void Win();
    void BtnPause();
    void BtnResume();
    void BtnRestart();
    void BtnMainMenu();   // to the hangar
    void BtnNextLevel();  // only ends the game's pause
    void BtnUpMove() { CarController::StepUp(); }
    void BtnDownMove() { CarController::StepDown(); }

    void Describe(Schema& schema) override;

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

    void OnKey(const Jov::KeyCode& key);
    void SetPaused(bool paused);
    void ShowControls(bool shown);
    Tween Slide(UiRect& panel, Vec2 to) const;

    Handle<Button> winButton, exitButton;
    Handle<UiRect> panelTimer, btnPause, panelPause, panelWin;
    Vec2 _tinerPosShow{-80, -50};
    Vec2 _timerPosHide{80, -50};
    float pause_hidden_pos = 600;
    float animSpeed = 0.25f;  // seconds of a slide
    std::vector<Handle<ButtonBase>> list_controlButtons;
    bool isPause = false;
    bool isBreak = false;  // the run has ended
};

}  // namespace game
