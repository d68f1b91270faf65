#pragma once

#include "framework/audio/audio_controller.h"

// The setters of a request as free functions.
namespace Jov::AudioHandlerExtensions {

using Audio::AudioHandler;

inline AudioHandler& Group(AudioHandler& request, StreamGroup group = StreamGroup::FX) {
    return request.Group(group);
}
inline AudioHandler& SetGroup(AudioHandler& request, StreamGroup group = StreamGroup::FX) {
    return request.Group(group);
}
inline AudioHandler& SetVolume(AudioHandler& request, float volume = 1) {
    return request.Volume(volume);
}
inline AudioHandler& SetLoop(AudioHandler& request, bool loop = false) {
    return request.Loop(loop);
}
inline AudioHandler& SetPitch(AudioHandler& request, float pitch = 1) {
    return request.Pitch(pitch);
}
inline AudioHandler& SetIgnorePause(AudioHandler& request, bool ignore_pause = false) {
    return request.IgnorePause(ignore_pause);
}
inline AudioHandler& SetIntervals(AudioHandler& request, std::vector<float> intervals) {
    return request.Intervals(std::move(intervals));
}
inline AudioHandler& SetMixerGroup(AudioHandler& request, std::string mixer_group) {
    return request.MixerGroup(std::move(mixer_group));
}
// None for a group that the settings do not define.
inline Audio::AudioStreamContainer* Container(StreamGroup type) {
    return AudioController::GetGroup(static_cast<int>(type));
}

}  // namespace Jov::AudioHandlerExtensions

namespace Jov::Audio::Common {

inline bool IsMusicLikeGroup(StreamGroup group) {
    return AudioController::GetGroup(group).IsMusicLike();
}
inline bool IsSoloGroup(StreamGroup group) {
    return AudioController::GetGroup(group).Solo();
}
inline float GetGroupVolume(StreamGroup group) {
    return AudioController::GetGroupVolume(group);
}
// Asks the music group for every music-like one, and the effects group for the rest.
inline bool IsGroupSettingsMuted(StreamGroup group) {
    return AudioController::GetGroup(IsMusicLikeGroup(group) ? StreamGroup::MUSIC : StreamGroup::FX)
        .IsMuted();
}

}  // namespace Jov::Audio::Common

namespace Jov::Audio::LanguageAudio {

// Both sets of clips are searched, whatever the flag.
inline const SoundClip* GetSoundByName(const std::string& name, [[maybe_unused]] bool multilanguage = true) {
    return AudioController::GetSound(name);
}

}  // namespace Jov::Audio::LanguageAudio
