/*
 * Shows the child what to do next when nothing happens for a while. SetState clears the current
 * hint and starts a timer for the hint of the new stage, and TurnOff cancels both the timer and
 * whatever is on show. Only one hint is therefore waiting at a time. AimFinger supplies the tool
 * and the work that the painting hint points out.
 */
#include "game/stations/painting/tutorial_manager.h"

#include "engine/scene/stage.h"
#include "framework/audio/audio_controller.h"
#include "game/stations/shared/pulse.h"
#include "game/tutorial/glove_room.h"

namespace game::Painting {
namespace {

constexpr float kFirstTimeWait = 1;
constexpr float kReadyCheckSeconds = 0.1f;
constexpr std::string_view kButtonGlove = "Hand/Tip/Hand";  // in the idle hand's tapping hand

}  // namespace

void TutorialManager::Describe(Schema& schema) {
    TutorialManagerBase::Describe(schema);
    schema.Required("rangeButtonScale", rangeButtonScale);
    schema.Required("fingerSwipe", fingerSwipe);
    schema.Required("fingerTarget", fingerTarget);
    schema.Required("ghostCan", ghostCan);
    schema.Required("buttonHand", buttonHand);
    schema.Optional("fingerPlatformSwipe", fingerPlatformSwipe);
    schema.Required("car", car);
    schema.Required("redButton", redButton);
    schema.Required("yellowButton", yellowButton);
    schema.Required("greenButton", greenButton);
    schema.Required("orangeButton", orangeButton);
    schema.Required("purpleButton", purpleButton);
}

void TutorialManager::OnFirstFrame() {
    instance = this;
    buttons = {{CarColor::Green, greenButton},
               {CarColor::Red, redButton},
               {CarColor::Orange, orangeButton},
               {CarColor::Purple, purpleButton},
               {CarColor::Yellow, yellowButton}};
    // One setting fills all four flags, but each stage then uses up its own.
    choosePaintFirstTime = liftUpFirstTime = paintingFirstTime = putDownFirstTime =
        GameSettings::FirstGameState(firstGame::firstPainting);
}

void TutorialManager::AimFinger(Object& tool, Vec2 work) {
    fingerTarget->SetPosition(Vec3(work, tool.Position().z));
    fingerSwipe->SetTarget(fingerTarget);
    fingerSwipe->SetStartPosition(&tool);
    ghostCan->SetActive(false);
    // Without a mask ShowPaintingFinger neither waits for a can nor works out a target, and so
    // keeps the fixed point set here.
    mask_ = nullptr;
}

void TutorialManager::AimFinger(SprayController& can, MaskCamera& mask) {
    fingerSwipe->SetTarget(fingerTarget);
    fingerSwipe->SetStartPosition(&can.Owner());
    can_ = &can;
    // Only the mask is remembered here. The target is worked out when the hint appears, since the
    // work left will have changed by then.
    mask_ = &mask;
    ghostCan->SetActive(true);
}

void TutorialManager::SetState(gameStage gameState) {
    // Stops the timer of the former stage, whose hint would otherwise still appear during this
    // one.
    TurnOff();
    switch (gameState) {
        case gameStage::choosePaint:
            return ShowAfterWait(choosePaintFirstTime, &TutorialManager::PulseWishedButton);
        case gameStage::liftUp:
            if (Stage::ActiveSceneName() == "Painting") Jov::AudioController::PlaySound("n-36");
            return ShowAfterWait(liftUpFirstTime, &TutorialManager::ShowLiftFinger);
        case gameStage::painting:
            return ShowAfterWait(paintingFirstTime, &TutorialManager::ShowPaintingFinger);
        // Putting down shares the lift's finger with liftUp but has a first-time flag of its own.
        case gameStage::putDown: return ShowAfterWait(putDownFirstTime, &TutorialManager::ShowLiftFinger);
        case gameStage::carMoveAway:
            // This stage shows no hint. It only marks the first painting game as over, so that the
            // next visit begins with the usual waits.
            if (GameSettings::FirstGameState(firstGame::firstPainting)) {
                GameSettings::FirstGameOver(firstGame::firstPainting);
            }
    }
}

void TutorialManager::ShowAfterWait(bool& first_time, void (TutorialManager::*show)()) {
    // Reads the flag and clears it in one step: the first hint of a stage comes after 1 second in
    // a first game, and later ones after timeWait.
    const float wait = std::exchange(first_time, false) ? kFirstTimeWait : timeWait;
    timer = Tween::After(wait, {this, show}).Unscaled();
}

// The wish is read only now: the car draws it after the stage has been set.
void TutorialManager::PulseWishedButton() {
    currentButton = buttons[car->PaintingColor()];
    // A colour without a button, such as Grey, ends here with no hint.
    if (!currentButton) return Log::Info("currentButton Null");
    Pulse(currentButton->Owner(), rangeButtonScale);
    // It rides on the button, so that it waits, as idle hands do, while the panel slides away with it.
    buttonHand->SetParent(&currentButton->Owner());
    const Vec2 spot = currentButton->Owner().Position();
    buttonHand->SetPosition(spot);
    if (const auto* glove = buttonHand->Find(kButtonGlove)) {
        // The spot is passed along so that the hand can be mirrored where the glove lacks room
        // beside the button.
        GloveRoom::MirrorToRoom(*buttonHand, glove->Require<SpriteRenderer>(), spot, spot);
    }
    buttonHand->SetActive(true);
}

void TutorialManager::ShowPaintingFinger() {
    // A can still sliding in takes no touches, and a stroke begun on it would start where it no longer is.
    if (mask_ && !can_->IsReady()) {
        // The timer is replaced by the new one, so TurnOff can still end the checks. On a first
        // game the hint is due 1 second into the can's slide of 2, which makes for about ten
        // checks.
        timer = Tween::After(kReadyCheckSeconds, {this, &TutorialManager::ShowPaintingFinger}).Unscaled();
        return;
    }
    if (mask_) {
        const Vec2 paint = Vec2(can_->Owner().Position()) + can_->Reach();
        // The finger leads the can and not its nozzle, so the reach is taken off. With a reach of
        // (-1, 2) and work at (5, 3) the target is (6, 1), and a can standing there paints at (5,
        // 3).
        fingerTarget->SetPosition(Vec3(mask_->FarthestWorkFrom(paint) - can_->Reach(), 0));
    }
    fingerSwipe->On();
}

void TutorialManager::ShowLiftFinger() {
    if (fingerPlatformSwipe) fingerPlatformSwipe->On();
}

void TutorialManager::TurnOff() {
    if (currentButton) {
        // Emptying the handle here keeps a second TurnOff from settling the same button again.
        Object& button = std::exchange(currentButton, nullptr)->Owner();
        // The pulse has to end before the button is settled, or its tween would go on changing it.
        Tween::KillAllOf(button);
        SettleAfterPulse(button);
    }
    buttonHand->SetActive(false);
    fingerSwipe->Off();
    if (fingerPlatformSwipe) fingerPlatformSwipe->Off();
    timer.Kill();
}

}  // namespace game::Painting
