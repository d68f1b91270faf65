/*
 * Keeps the streams of one sound group in a list and applies volume, mute and pitch changes to
 * them. GetEmpty hands out an idle stream for a new sound or creates one, while BindStream and
 * UnbindStream maintain the list itself. Volume and mute are read from the preferences on
 * construction and written back only when the caller asks. Methods that stop streams walk a copy
 * of the list, because a stop can lead back into this group.
 */
#include "framework/audio/audio_stream_container.h"

#include <algorithm>

#include "engine/platform/preferences.h"
#include "framework/audio/audio_controller_base.h"
#include "framework/audio/audio_stream.h"
#include "framework/core/next_frame_call.h"
#include "framework/core/utils.h"

namespace Jov::Audio {

// The name must be initialised first, since the parent object and both preference keys are built
// from it; the order of the fields in the class decides this. Only a stored 1 mutes.
AudioStreamContainer::AudioStreamContainer(AudioGroupSettings settings, std::string name)
    : stream_type_name(std::move(name)),
      group_settings(settings),
      src_parent(&Object::Create("[" + Name() + "] AudioSources")),
      // A damaged save must not make a group louder than whole, nor the volume negative.
      volume(std::clamp(Preferences::GetFloat(settings_volume_pref + Name(), 1), 0.0f, 1.0f)),
      mute(Preferences::GetInt(settings_muted_pref + Name()) == 1) {
    src_parent->KeepAcrossScenes();
}

// Streams and listeners get the value times the group's multiplier, while the field and the
// preference keep the bare value: with a multiplier of 0.5, a value of 0.8 sends 0.4 and stores
// 0.8.
void AudioStreamContainer::SetVolume(float value, bool save_prefs) {
    if (save_prefs) {
        Preferences::SetFloat(settings_volume_pref + Name(), value);
        NextFrameCall::SavePrefs();
    }
    const float effective = group_settings.volume_multiplier * value;
    for (const auto& stream : elements) stream->ApplyGroupVolume(effective);
    Utils::Try("Audio group " + Name(), [&] { OnGroupVolumeChanged.Invoke(effective); });
    volume = value;
}

void AudioStreamContainer::Mute(bool param, bool save_prefs) {
    mute = param;
    if (save_prefs) {
        Preferences::SetInt(settings_muted_pref + Name(), param ? 1 : 0);
        NextFrameCall::SavePrefs();
    }
    for (const auto& stream : elements) stream->SetMute(param);
}

void AudioStreamContainer::SetHandleTimeScale(bool value) {
    handle_time_scale = value;
    for (const auto& stream : elements) stream->ResetPitch();
}

int AudioStreamContainer::StopSound(const std::string& snd_name, float fade_duration) {
    if (snd_name.empty()) return 0;
    AudioControllerBase::LogMessage(fmt::format("StopSound {} with fade {}", snd_name, fade_duration));
    int stopped = 0;
    // The copy also holds a share in each stream, so one that is unbound by a stop stays valid
    // until the loop ends.
    for (const auto& stream : Streams()) {
        if (!stream->IsPlayingClip(snd_name, true)) continue;
        stream->Stop(fade_duration);
        ++stopped;
    }
    return stopped;
}

void AudioStreamContainer::StopSounds(float fade_duration) {
    for (const auto& stream : Streams()) stream->Stop(fade_duration);
}

bool AudioStreamContainer::IsSoundPlaying(const std::string& snd_name, bool searchInWholeSequence) const {
    return !snd_name.empty() && std::ranges::any_of(elements, [&](const auto& stream) {
        return stream->IsPlayingClip(snd_name, searchInWholeSequence);
    });
}

PlayingSound AudioStreamContainer::GetPlaying(const std::string& snd_name) const {
    if (snd_name.empty()) return PlayingSound::Empty;
    for (const auto& stream : elements) {
        if (stream->IsPlayingClip(snd_name, true)) return PlayingSound(*stream);
    }
    return PlayingSound::Empty;
}

// A playing stream, or one attached to another object, is passed over. Nothing is reserved here:
// until the returned stream plays, the next call can return it again.
AudioStream& AudioStreamContainer::GetEmpty() {
    for (const auto& stream : elements) {
        if (IsPooled(*stream) && !stream->IsPlaying()) return *stream;
    }
    AudioControllerBase::LogMessage("Creating new stream on group " + Name());
    return AudioStream::Create(src_parent->Add<SoundSource>(), *this);
}

// In a solo group the other sounds are stopped before a new one. A stream with completion
// listeners is left playing, since those run at the natural end only and a stop would cut them
// off.
void AudioStreamContainer::OnPrepareNewSound() {
    if (!Solo()) return;
    for (const auto& stream : Streams()) {
        if (!stream->HasCompletionListeners()) {
            stream->Stop(0);
            continue;
        }
        AudioControllerBase::LogMessage(
            fmt::format(
                "[{}] Sound {} cannot be stopped due to SOLO playback, as it has listeners for OnComplete.",
                Name(), stream->GetClipName()),
            true);
    }
}

AudioStream& AudioStreamContainer::BindStream(std::shared_ptr<AudioStream> stream) {
    return *elements.emplace_back(std::move(stream));
}

// Matches by address. The group may hold the last share in the stream, so the caller must keep its
// own if it uses the stream afterwards.
void AudioStreamContainer::UnbindStream(const AudioStream& stream) {
    std::erase_if(elements, [&](const auto& element) { return element.get() == &stream; });
}

bool AudioStreamContainer::IsPooled(const AudioStream& stream) const {
    return stream.IsAttachedTo(src_parent.Get());
}

}  // namespace Jov::Audio
