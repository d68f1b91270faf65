/*
 * Drills the armed bolt for a set time, either while the player holds the tip near it or by itself
 * after a tap. StartWorking arms the tool, OnUpdate starts and breaks off held drilling by
 * distance, and ButtonUp turns a tap into an automatic run. Both ways go through StartDrilling and
 * its timer to CompleteBolt, which raises ScrewedBolt. The flags working, press, vibration and
 * autoDrill carry the state between these calls.
 */
#include "game/stations/tyres/bolts/power_screwdriver.h"

#include "engine/input/input.h"
#include "framework/audio/audio_controller.h"
#include "framework/native/vibration.h"
#include "game/stations/shared/sounds.h"
#include "game/stations/tyres/wiring.h"

namespace game {
namespace {

using namespace tyres;

constexpr const char* kWhirr = "Screwdriver";
constexpr const char* kShake = "VibrationBool";
constexpr float kDefaultDrillSeconds = 2;
constexpr float kReach = 1.2f;
constexpr float kTapPixels = 10;
constexpr float kTapReach = 1.5f;
constexpr float kSnapSeconds = 0.2f;
constexpr float kPauseBeforeReturn = 0.1f;
// Outlasts the default drill of 2 seconds and is cut off by FinishedVibration; a TimeFinished
// above 10 seconds would outlast it.
constexpr long kVibrationMilliseconds = 10000;

}  // namespace

void SetToolUsable(SpriteTouchHandler& tool, bool usable) {
    if (usable) tool.SetEnabled(true);
    tool.TurnOff(!usable);
    tool.SwitchDrag(usable);
    tool.SwitchTurnBack(usable);
}

void Screwdriver_2::Describe(Schema& schema) {
    schema.Required("handler", handler);
    schema.Optional("TimeFinished", TimeFinished, kSeconds);
    schema.Required("anim", anim);
    schema.Required("screwdriverHelper", screwdriverHelper);
}

void Screwdriver_2::OnEnable() {
    Listen(handler->ObjTouchStart, {this, &Screwdriver_2::ButtonPress});
    Listen(handler->ObjTouchUp, {this, &Screwdriver_2::ButtonUp});
    Listen(handler->Returned, {this, &Screwdriver_2::Returned});
}

void Screwdriver_2::OnDisable() {
    // The device must not buzz on into the next scene.
    if (vibration) Jov::Vibration::Cancel();
}

void Screwdriver_2::OnFirstFrame() {
    // Lets StartDrilling place the pivot so that the tip meets the bolt: with the pivot at y 3 and
    // the tip at 1 this is 2, and a bolt at 5 puts the pivot at 7.
    offset = Owner().Position().y - screwdriverHelper->Position().y;
    if (TimeFinished <= 0) TimeFinished = kDefaultDrillSeconds;
}

void Screwdriver_2::StartWorking(Object& bolt) {
    tempBolt = &bolt;
    SetToolUsable(*handler, true);
    working = true;
}

void Screwdriver_2::CancelDrilling() {
    timer.Kill();
    tempTween.Kill();
    if (vibration) Finished();
}

void Screwdriver_2::Disarm() {
    CancelDrilling();
    working = false;
    SetToolUsable(*handler, false);
}

void Screwdriver_2::OnUpdate() {
    if (!working || !press || autoDrill) return;
    const bool in_reach = Distance(tempBolt->Position(), screwdriverHelper->Position()) < kReach;
    if (in_reach && !vibration) {
        StartDrilling();
    } else if (!in_reach && vibration) {
        // Leaving the bolt loses the progress: after 1.5 of 2 seconds, coming back starts a full 2
        // seconds again.
        FinishedVibration();
        timer.Kill();
    }
}

void Screwdriver_2::ButtonPress() {
    press = true;
    pressed_at_ = Input::PointerPosition();
}

void Screwdriver_2::ButtonUp() {
    const float from_rest = Distance(handler->startPosition, screwdriverHelper->Position());
    // A touch on the far end of the handle pulls the tip out of reach although the finger stood still.
    const bool tapped = (from_rest > 0 && from_rest < kTapReach) ||
                        Distance(pressed_at_, Input::PointerPosition()) < kTapPixels;
    if (press && working && !vibration && tapped) VibrationAuto();
    press = false;
    if (autoDrill) return;
    // The delayed TurnBack that Finished schedules is not held in timer, so the kills below leave
    // it running.
    Finished();
    tempTween.Kill();
    timer.Kill();
}

void Screwdriver_2::Returned() {
    if (working && !vibration) SetToolUsable(*handler, true);
}

void Screwdriver_2::VibrationAuto() {
    autoDrill = true;
    StartDrilling();
}

void Screwdriver_2::StartDrilling() {
    vibration = true;
    handler->SwitchDrag(false);
    tempTween = Tween::Move(Owner(), Vec2(tempBolt->Position()) + Vec2(0, offset), kSnapSeconds);
    anim->SetBool(kShake, true);
    PlayLooped(kWhirr);
    StartTimer();
    Jov::Vibration::Vibrate(kVibrationMilliseconds);
}

void Screwdriver_2::StartTimer() {
    timer = Later(TimeFinished, {this, &Screwdriver_2::CompleteBolt});
}

void Screwdriver_2::CompleteBolt() {
    // Finished stops the drilling only while working is still true, and working must be false
    // before the event, because a listener may arm the next bolt from it.
    Finished();
    working = false;
    ScrewedBolt();
}

void Screwdriver_2::FinishedVibration() {
    autoDrill = vibration = false;
    Jov::AudioController::StopSound(kWhirr);
    Jov::Vibration::Cancel();
    anim->SetBool(kShake, false);
}

void Screwdriver_2::Finished() {
    if (working && vibration) FinishedVibration();
    SetToolUsable(*handler, false);
    Later(kPauseBeforeReturn, {handler.Get(), &SpriteTouchHandler::TurnBack});
    press = false;
}

}  // namespace game
