#pragma once

#include "engine/animation/animator.h"
#include "game/core/sprite_touch_handler.h"
#include "game/stations/refuel/start_key.h"
#include "game/tutorial/finger_swipe.h"

namespace game {

class Terminal;

// Paying by card: the card goes on the reader, which switches the keypad on. Its object holds all of
// that and is inactive until StartGame.
class TerminalManager final : public Component {
public:
    void StartGame(int price);
    void HideTerminal() { Owner().SetActive(false); }
    UiText& DisplayTask() const { return *displayTask; }
    void SetDisplayTask(Handle<UiText> text) { displayTask = std::move(text); }

    void Describe(Schema& schema) override;

    Event<> FinishedEvent;

private:
    void OnEnable() override;
    void ShowHint();
    void CardPress() { finger->Off(); }
    void CheckCardPosition();
    void Finished() { FinishedEvent(); }

    Handle<SpriteTouchHandler> card;
    Handle<Object> helpImage;  // the mark on the reader; it pulses from its own scale to 1
    Handle<Terminal> terminal;
    Handle<UiText> displayTask;  // the price line
    Handle<FingerSwipe> finger;
    int count = 0;  // the price
};

// The keypad. The right amount turns the start key green, but the key pays whatever has been typed.
class Terminal final : public Component {
public:
    void TurnOn(int count);
    void Reset();

    // The keys.
    void Button(int q);
    void ClearButton();
    void StartButton();

    bool IsOn() const { return start; }
    int Price() const { return quantityFuel; }
    const std::string& Typed() const { return quantityFuels; }

    void Describe(Schema& schema) override;

    Event<> InputEnd;

private:
    void ShowCorrect();

    Handle<UiText> DisplayMashine;
    Handle<UiImage> DisplayImage;
    StartKey start_key_;
    Handle<Animator> startButtonAnimator;  // looked up when it is first stopped
    Handle<TerminalManager> terminalManager;
    Event<> paid;  // the scene's celebration

    std::string quantityFuels;  // the digits typed
    int countButtonClick = 0;
    bool start = false;
    int quantityFuel = 0;  // the price
};

}  // namespace game
