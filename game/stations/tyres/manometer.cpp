/*
 * Turns the needle while the compressor works and tells the wheel's state from its angle. Pumping
 * or BlowAway starts a drive; each physics step then reads the percent, reports a change of band
 * through WheelStateEvent and turns the needle one step, until Stop or an end of the dial. At 100
 * the wheel bursts and the panels are hidden; when worker_2 reports the changed wheel,
 * ResetPercent brings them back with the needle at flat.
 */
#include "game/stations/tyres/manometer.h"

#include "framework/audio/audio_controller.h"
#include "game/stations/tyres/wiring.h"

namespace game::TireService_2 {
namespace {

using Jov::AudioController;

constexpr float kDegreesPerPercent = 2.7f;
// Degrees a physics step: the dial within a minute, and less than a percent, or readings are skipped.
constexpr Range kStepDegrees{0.05, kDegreesPerPercent};
// They read as 1 and 99 percent, so the next drive does not run empty or burst on its first step.
constexpr float kEmptyAngle = 229, kBurstAngle = 134;  // just inside the dial's ends
constexpr int kCheerPercent = 59;
constexpr int kBetweenBands = 60;
constexpr int kCheers = 3;
constexpr float kCheerVolume = 2, kBangVolume = 0.4f;

StateWheel BandOf(int percent) {
    if (percent <= 14) return StateWheel::state_4;
    if (percent <= 27) return StateWheel::state_3;
    if (percent <= 40) return StateWheel::state_2;
    return Manometer::IsRight(percent) ? StateWheel::state_1 : StateWheel::state_5;
}

}  // namespace

Event<int, StateWheel>& Manometer::WheelStateEvent() {
    static Event<int, StateWheel> event;
    return event;
}

Event<>& Manometer::onWheelBoom() {
    static Event<> event;
    return event;
}

Event<>& Manometer::stopEffect() {
    static Event<> event;
    return event;
}

void Manometer::Describe(Schema& schema) {
    schema.Required("arrow", arrow);
    schema.Optional("step", step, kStepDegrees);
    schema.Required("panel", panel);
    schema.Required("controlPanel", controlPanel);
    schema.Required("arrowTremble", arrowTremble);
    schema.Required("worker_2", worker_2);
    schema.Optional("rightMark", rightMark);
    schema.Operation("PointAtNeededButton", this, &Manometer::PointAtNeededButton);
}

int Manometer::calculationPercent(float angle, bool turnLeft) {
    const bool above_half = angle < 180 || (angle == 180 && turnLeft);
    // Upright is 0 or 360, with full on one side and empty on the other: 60 degrees gives 22.2 +
    // 50, so 72, and 300 gives -22.2 + 50, so 27. At 180 the two sides meet, and the direction
    // decides between 100 and 0.
    const float from_upright = above_half ? angle : angle - 360;
    return std::clamp(static_cast<int>(from_upright / kDegreesPerPercent + 50), 0, 100);
}

void Manometer::Drive(bool pumping) {
    on = true;
    turnLeft = pumping;
    arrowTremble->SetEnabled(false);
}

void Manometer::Stop() {
    // A second Stop does nothing, so StopEvent fires once for a drive.
    if (!std::exchange(on, false)) return;
    arrowTremble->SetEnabled(true);
    StopEvent(percent);
}

void Manometer::SetWheelState(WheelState start) {
    // Normal has no entry in the map, and at() would throw.
    if (start == WheelState::Normal) return;
    static const std::map<std::string, float> arrowPosition{{"Pumped_0", 120}, {"BlowAway_0", 230}};
    arrow->SetLocalAngle(arrowPosition.at(NameOf(start) + "_0"));
    const bool flat = start == WheelState::BlowAway;
    percent = flat ? 0 : kBetweenBands;
    Report(flat ? StateWheel::state_4 : StateWheel::state_5);
}

void Manometer::OnPhysicsStep() {
    if (!on) return;
    percent = Reading();
    tyres::ShowIfAny(rightMark, IsRight(percent));
    // 60 keeps the band the needle came from: state_1 on the way up, state_5 on the way down.
    if (percent != kBetweenBands) FollowBand();

    if (percent == 100) return Burst();
    if (percent == 0) return RunEmpty();
    turnLeft ? rotateLeft() : rotateRight();
}

void Manometer::FollowBand() {
    const StateWheel band = BandOf(percent);
    if (band == curentWheelState) return;
    Report(band);
    if (band != StateWheel::state_1 && band != StateWheel::state_5) _isPlay = false;
    // On the way up the band changes at 41, so 59 gets here only on the way down from too much.
    // The cheer can come again after a fall to 40 or a burst.
    if (percent == kCheerPercent && !std::exchange(_isPlay, true)) {
        const std::string cheer = fmt::format("ep-ji-{}", Random::Range(0, kCheers));
        AudioController::PlaySound(cheer, Jov::StreamGroup::VOICE, kCheerVolume);
    }
}

void Manometer::Report(StateWheel band) {
    curentWheelState = band;
    tyres::ShowIfAny(rightMark, band == StateWheel::state_1);
    WheelStateEvent()(percent, band);
}

void Manometer::Burst() {
    WheelStateEvent()(percent, StateWheel::state_6);
    AudioController::PlaySound("bah").Volume(kBangVolume);
    controlPanel->TurnOffAndHideControlPanel();
    _isPlay = false;
    onWheelBoom()();
    HideManometer();
    Stop();
    arrow->SetLocalAngle(kBurstAngle);
}

void Manometer::RunEmpty() {
    // On the way down state_4 was reported at 14 percent; this repeats it with 0.
    Report(StateWheel::state_4);
    Stop();
    arrow->SetLocalAngle(kEmptyAngle);
}

void Manometer::ResetPercent() {
    controlPanel->ActivateControlPanel();
    controlPanel->HideHelpFinger();
    stopEffect()();
    SetWheelState();
    ShowManometer();
    controlPanel->MovePult(true);
}

// A child who has gone past the green needs the other button.
void Manometer::PointAtNeededButton() {
    controlPanel->ShowHelpFinger(Reading() < kBetweenBands ? "top" : "bottom");
}

}  // namespace game::TireService_2
