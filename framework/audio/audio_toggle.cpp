/*
 * Links settings switches to the audio controller and the vibration, with the sense reversed: a
 * switch that is on means silence. Enabling a switch copies the current state into it, and a
 * change by the user goes the other way.
 */
#include "framework/audio/audio_toggle.h"

#include "framework/audio/audio_controller.h"
#include "framework/native/vibration.h"

namespace Jov::Audio {

void AudioToggle::Describe(Schema& schema) {
    ToggleButton::Describe(schema);
    schema.Required("ToggleType", ToggleType);
}

void AudioToggle::OnCreate() {
    if (!IsOffered()) return Owner().SetActive(false);
    ToggleButton::OnCreate();
}

// Setting the switch can call OnValueChanged, so the flag is down meanwhile; otherwise merely
// showing the state would write it back. Changes before the first enabling are ignored too.
void AudioToggle::OnEnable() {
    if (!toggle) return;
    active = false;
    SetToggle(IsSilenced());
    active = true;
}

void AudioToggle::OnValueChanged(bool val) {
    if (!active) return;
    if (ToggleType == Toggles::Sounds) AudioController::Mute(val, true);
    if (ToggleType == Toggles::Vibro) Vibration::SetEnabled(!val, true);
    if (const auto group = Group()) AudioController::MuteStreams(*group, val);
}

bool AudioToggle::IsOffered() const {
    if (ToggleType == Toggles::Vibro) return Vibration::IsAllowPlatform(Device::Facts().platform);
    return ToggleType != Toggles::MusicDeprecated;
}

bool AudioToggle::IsSilenced() const {
    if (ToggleType == Toggles::Sounds) return AudioController::IsMuted();
    if (ToggleType == Toggles::Vibro) return !Vibration::IsEnabled();
    return Group() && AudioController::GetGroup(*Group()).IsMuted();
}

// Empty for the kinds that are no stream group, so OnValueChanged skips its group step and
// IsSilenced answers false for the deprecated kind.
std::optional<StreamGroup> AudioToggle::Group() const {
    switch (ToggleType) {
        case Toggles::FX: return StreamGroup::FX;
        case Toggles::Music: return StreamGroup::MUSIC;
        case Toggles::Voice: return StreamGroup::VOICE;
        default: return std::nullopt;
    }
}

void SavedMusicToggle::OnEnable() {
    toggle->SetOnSilently(AudioController::GetGroup(StreamGroup::MUSIC).IsMuted());
}

void SavedMusicToggle::OnValueChanged(bool val) {
    AudioController::EnableMusic(!val);
}

}  // namespace Jov::Audio
