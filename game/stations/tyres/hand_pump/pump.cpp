/*
 * Lets the player drag the hand pump to a wheel and then turns taps into strokes that move the
 * gauge. In the drag state, lifting the finger near the marker settles the pump on a stand, and
 * anywhere else sends it home; once settled, it stays in the touch state until Reset.
 * SetPumpPositionToPumping must come before SetOn(true), since Drop reads the marker.
 */
#include "game/stations/tyres/hand_pump/pump.h"

#include "framework/audio/audio_controller.h"
#include "game/stations/tyres/hand_pump/pump_hints.h"

namespace game {
namespace {

using TireService::gameState;

constexpr const char* kStroke = "TurnOn";
constexpr float kReachOfMarker = 2;
constexpr float kSettleSeconds = 0.5f;

TireService::TutorialManager& Hints() {
    return *TireService::TutorialManager::Instance();
}

}  // namespace

void Pump::Describe(Schema& schema) {
    SpriteTouchHandler::Describe(schema);
    schema.Required("pump", pump);
    schema.Required("manometer", manometer);
    schema.Required("front", front);
    schema.Required("back", back);
    schema.Optional("speed2", speed2, kUnitsASecond);
}

void Pump::OnFirstFrame() {
    SpriteTouchHandler::OnFirstFrame();
    pump->ended += {this, &Pump::EndStroke};
    ready = firstPush = true;
}

void Pump::SetPumpPositionToPumping(Handle<Object> position) {
    pumpPositionToPumping = position;
    position->SetActive(true);
}

void Pump::TouchStart(const Gesture& gesture) {
    if (!IsPicked(gesture) || !on || state != pumpState::drag || settling_) return;
    Hints().SwitchOff();
    // The pump may still be gliding home, and that tween would pull against the finger.
    seq.Kill();
    StartFollowing();
}

void Pump::TouchUp(const Gesture& gesture) {
    if (!IsPicked(gesture) || !on || settling_) return;
    if (state == pumpState::drag) {
        Drop();
    } else if (ready) {
        Stroke();
    }
}

void Pump::Drop() {
    StopFollowing();
    const Vec2 marker = pumpPositionToPumping->Position();
    if (Distance(Owner().Position(), marker) < kReachOfMarker) {
        // The stands are measured from the marker, not from the pump: at distances 3 and 1, back
        // is chosen.
        const Vec3 stand = Distance(front, marker) < Distance(back, marker) ? front : back;
        settling_ = Tween::Move(Owner(), stand, kSettleSeconds).OnComplete({this, &Pump::Settle});
    } else {
        Hints().SetState(gameState::movementPump);
        GoBack();
    }
}

void Pump::Settle() {
    pumpPositionToPumping->SetActive(false);
    PumpOnPosition();
    Jov::AudioController::PlaySound("settingPupm");
    state = pumpState::touch;
}

void Pump::Stroke() {
    Hints().SetState(gameState::pumpWheel);
    if (std::exchange(firstPush, false)) FirstPush();
    Jov::AudioController::PlaySound("pump");
    // The gauge switches itself off when full and ignores Click while off, so this comes first.
    manometer->Switch(true);
    pump->SetAnimation(0, kStroke, false);
    manometer->Click();
    ready = false;
}

void Pump::EndStroke(const TrackEntry& entry) {
    if (entry.Name() == kStroke) ready = true;
}

void Pump::Reset() {
    state = pumpState::drag;
    on = false;
    GoBack();
    Hints().SetState(gameState::carMoveAway);
}

void Pump::GoBack() {
    // The time follows from the distance, so the speed is the same from anywhere: 5 units at 10 a
    // second take half a second.
    seq = Tween::Move(Owner(), startPosition, Distance(Owner().Position(), startPosition) / speed2).Linear();
}

}  // namespace game
