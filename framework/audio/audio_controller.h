#pragma once

#include "framework/audio/audio_controller_base.h"

namespace Jov {

// The game's way to sound:
//
//     const float length = AudioController::PlaySound("n-12");
//     hum = AudioController::PlaySound("Gas", StreamGroup::FX, 0.5f, true);  ...  hum.Stop();
class AudioController : public Audio::AudioControllerBase {
public:
    static Audio::PlayingSound PlaySound(const std::string& snd_name, StreamGroup group = StreamGroup::FX,
                                         float volume_override = 1, bool loop = false);
    static Audio::PlayingSound PlaySound(const SoundClip* clip, StreamGroup group = StreamGroup::FX,
                                         float volume_override = 1, bool loop = false);
    static Audio::PlayingSound PlaySound(Audio::Clips clips, StreamGroup group = StreamGroup::FX,
                                         std::vector<float> intervals = {}, float volume_override = 1,
                                         bool loop = false);
    // `interval` seconds pass before each clip.
    static Audio::PlayingSound PlaySound(const Audio::ClipNames& snd_name,
                                         StreamGroup group = StreamGroup::FX, float interval = 0,
                                         float volume_override = 1, bool loop = false);
    // Without this, two literals in braces would be taken for the ends of one string.
    static Audio::PlayingSound PlaySound(std::initializer_list<const char*> snd_name,
                                         StreamGroup group = StreamGroup::FX, float interval = 0,
                                         float volume_override = 1, bool loop = false);

    // On a source of the caller's, or on a pooled one if that is none. These give the time left.
    static float PlaySound(const SoundClip* clip, SoundSource* custom_src,
                           StreamGroup group = StreamGroup::FX, float volume_override = 1, bool loop = false,
                           float pitch = 1, Action on_complete = {});
    static float PlaySound(const std::string& snd_name, SoundSource* custom_src,
                           StreamGroup group = StreamGroup::FX, float volume_override = 1, bool loop = false,
                           float pitch = 1, Action on_complete = {});
    static float PlaySound(Audio::Clips clips, SoundSource* custom_src, StreamGroup group = StreamGroup::FX,
                           std::vector<float> intervals = {}, float volume_override = 1, bool loop = false,
                           float pitch = 1, Action on_complete = {});
    static float PlaySound(const Audio::ClipNames& snd_name, SoundSource* custom_src,
                           StreamGroup group = StreamGroup::FX, float interval = 0, float volume_override = 1,
                           bool loop = false, float pitch = 1, Action on_complete = {});
    static float PlaySound(std::initializer_list<const char*> snd_name, SoundSource* custom_src,
                           StreamGroup group = StreamGroup::FX, float interval = 0, float volume_override = 1,
                           bool loop = false, float pitch = 1, Action on_complete = {});

    using AudioControllerBase::GetGroup;
    using AudioControllerBase::Release;
    using AudioControllerBase::StopSound;

    // These throw for a group that the settings do not define.
    static Audio::AudioStreamContainer& GetGroup(StreamGroup group);
    static int StopSound(const std::string& snd_name, StreamGroup group);
    static void Release(StreamGroup group);
    static bool IsSoundPlaying(const std::string& snd_name, StreamGroup group);

    // Volumes set here are not saved.
    static void SetStreamsVolume(float volume, StreamGroup group);
    static void SetStreamsVolume(StreamGroup group, float volume) { SetStreamsVolume(volume, group); }
    static void SetStreamsVolume(float volume, bool is_music);
    static float GetGroupVolume(StreamGroup group);
    static float GetStreamVolume(StreamGroup group) { return GetGroupVolume(group); }

    static void EnableMusic(bool param);  // saved
    static void MuteStreams(StreamGroup group, bool param, bool save_settings = false);
};

}  // namespace Jov
