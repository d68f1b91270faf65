/*
 * Turns presses on the remote into pumping or venting, with the gauge deciding when the work is
 * over. Letting go of a button just asks the manometer to stop; sounds, puffs and the running
 * animation end in Stop, once the manometer's StopEvent brings the percent. A right percent there
 * raises WheelNormal.
 */
#include "game/stations/tyres/compressor.h"

#include "framework/audio/audio_controller.h"
#include "game/stations/shared/sounds.h"
#include "game/stations/tyres/wiring.h"

namespace game::TireService_2 {
namespace {

using namespace tyres;

constexpr const char* kChug = "CompressorWorking";
constexpr const char* kHiss = "BlowAway";
constexpr float kVolume = 0.3f;

}  // namespace

void Compressor::Describe(Schema& schema) {
    schema.Required("controlPanel", controlPanel);
    schema.Required("compressorSkeleton", compressorSkeleton);
    schema.Required("manometer", manometer);
    schema.Optional("hose", hose);
    schema.Optional("airPuffs", airPuffs);
}

void Compressor::OnEnable() {
    Listen(controlPanel->ButtonPress, {this, &Compressor::Pumping});
    // Both handlers hear every press and pick theirs by button name, so one press starts one
    // action.
    Listen(controlPanel->ButtonPress, {this, &Compressor::BlowAway});
    Listen(controlPanel->ButtonUp, {this, &Compressor::TurnOff});
    Listen(manometer->StopEvent, {this, &Compressor::Stop});
}

void Compressor::Switch(bool on, WheelState start) {
    ShowIfAny(hose, on);
    if (on) {
        controlPanel->ActivateControlPanel();
        manometer->ShowManometer();
        manometer->SetWheelState(start);
    } else {
        controlPanel->TurnOffAndHideControlPanel();
        manometer->HideManometer();
    }
}

void Compressor::Pumping(const std::string& button) {
    if (button != "up") return;
    compressorSkeleton->SetAnimation(0, "TurnOn", true);
    PlayLooped(kChug, kVolume);
    manometer->Pumping();
}

void Compressor::BlowAway(const std::string& button) {
    if (button != "down") return;
    PlayLooped(kHiss, kVolume);
    if (airPuffs) airPuffs->Play();
    manometer->BlowAway();
}

void Compressor::Stop(int percent) {
    compressorSkeleton->SetAnimation(0, "Idle", true);
    Jov::AudioController::StopSound(kHiss);
    Jov::AudioController::StopSound(kChug);
    if (airPuffs) airPuffs->Stop();
    // Comes after the sounds and puffs are stopped, because the director answers by switching the
    // compressor off and moving to the next task.
    if (Manometer::IsRight(percent)) WheelNormal();
}

}  // namespace game::TireService_2
