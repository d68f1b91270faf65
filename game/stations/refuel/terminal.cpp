/*
 * Takes a card payment in two stages. StartGame shows the price and activates the terminal;
 * dropping the card near the mark calls Terminal::TurnOn, which opens the keypad. The typed amount
 * is compared with the price after each digit. The start key locks the keypad and, after a delay,
 * raises InputEnd, which TerminalManager passes on as FinishedEvent.
 */
#include "game/stations/refuel/terminal.h"

#include "framework/audio/audio_controller.h"
#include "game/core/pulse.h"
#include "game/stations/shared/sounds.h"

namespace game {
namespace {

constexpr float kHintDelay = 2;
constexpr float kMarkPulseSeconds = 0.4f;
constexpr float kReadingDistance = 1;
constexpr int kMaxDigits = 2;
constexpr float kPayingSeconds = 3;
constexpr Color kDisplayOn{0, 1, 0, 1};

void PlayClick() {
    Jov::AudioController::PlaySound("ButtonPress");
}

}  // namespace

void TerminalManager::Describe(Schema& schema) {
    schema.Required("card", card);
    schema.Required("helpImage", helpImage);
    schema.Required("terminal", terminal);
    schema.Required("displayTask", displayTask);
    schema.Required("finger", finger);
}

void TerminalManager::StartGame(int price) {
    count = price;
    displayTask->text = fmt::format("$ {}", count);
    Owner().SetActive(true);
}

void TerminalManager::OnEnable() {
    Listen(card->ObjTouchUp, {this, &TerminalManager::CheckCardPosition});
    Listen(card->ObjTouchStart, {this, &TerminalManager::CardPress});
    Listen(terminal->InputEnd, {this, &TerminalManager::Finished});
    // Unscaled, so the delay also runs while game time is slowed or stopped.
    Tween::After(kHintDelay, {this, &TerminalManager::ShowHint}).Unscaled();
}

void TerminalManager::ShowHint() {
    Pulse(*helpImage, 1, kMarkPulseSeconds);
    // The card may already be on the reader when the delay runs out.
    if (card->Owner().IsActiveSelf()) finger->On();
}

void TerminalManager::CheckCardPosition() {
    // A drop at exactly 1 is still too far and leaves the keypad off.
    if (Distance(card->Owner().Position(), helpImage->Position()) >= kReadingDistance) return;
    PlayClick();
    terminal->TurnOn(count);
    card->Owner().SetActive(false);
    helpImage->SetActive(false);
    finger->Off();
}

void Terminal::Describe(Schema& schema) {
    schema.Required("DisplayMashine", DisplayMashine);
    schema.Required("DisplayImage", DisplayImage);
    start_key_.Describe(schema);
    schema.Required("terminalManager", terminalManager);
    schema.Optional("paid", paid);
    schema.Operation("Button", this, &Terminal::Button);
    schema.Operation("ClearButton", this, &Terminal::ClearButton);
    schema.Operation("StartButton", this, &Terminal::StartButton);
    schema.Operation("Reset", this, &Terminal::Reset);
    schema.Operation("TurnOn", this, &Terminal::TurnOn);
}

void Terminal::TurnOn(int count) {
    start = true;
    quantityFuel = count;
    Reset();
}

void Terminal::Reset() {
    if (startButtonAnimator) startButtonAnimator->SetEnabled(true);
    start_key_.ShowIdle();
    DisplayImage->color = kDisplayOn;
    // Until a digit is typed, the display repeats the price line.
    DisplayMashine->text = terminalManager->DisplayTask().text;
    quantityFuels.clear();
    countButtonClick = 0;
}

// For a price of 15, the 1 is typed without a match, then the 5 completes it and turns the key
// green; a third digit is ignored. The limit of two digits also keeps the number within the range
// of stoi.
void Terminal::Button(int q) {
    const bool leading_zero = q == 0 && countButtonClick == 0;
    if (!start || leading_zero || countButtonClick == kMaxDigits) return;
    PlayClick();
    quantityFuels += std::to_string(q);
    DisplayMashine->text = quantityFuels;
    ++countButtonClick;
    // A wrong amount leaves the key as it is: only a clear turns it red again.
    if (std::stoi(quantityFuels) == quantityFuel) ShowCorrect();
}

// The animator is looked up once and kept; a key without one is simply turned green.
void Terminal::ShowCorrect() {
    if (!startButtonAnimator) startButtonAnimator = start_key_.Owner().Get<Animator>();
    if (startButtonAnimator) startButtonAnimator->SetEnabled(false);
    start_key_.ShowReady();
}

void Terminal::ClearButton() {
    if (!start) return;
    PlayClick();
    Reset();
}

void Terminal::StartButton() {
    if (!start) return;
    PlayClick();
    start_key_.Settle();
    // From here the keys are ignored until the next TurnOn, so one payment raises InputEnd once.
    start = false;
    PlayStarsSound();
    paid();
    Tween::After(kPayingSeconds, {this, [this] { InputEnd(); }}).Unscaled();
}

}  // namespace game
