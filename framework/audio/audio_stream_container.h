#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/sound_source.h"
#include "framework/audio/playing_sound.h"
#include "framework/core/safe_event.h"
#include "framework/core/stream_group.h"

namespace Jov::Audio {

// One sound group: a pool of sources with a remembered volume and mute flag. It lasts for the run.
// Clip names are compared without regard to case.
class AudioStreamContainer {
public:
    static constexpr const char* settings_volume_pref = "jovgroupvolume";
    static constexpr const char* settings_muted_pref = "jovgroupmuted";

    AudioStreamContainer(AudioGroupSettings settings, std::string name);
    AudioStreamContainer(const AudioStreamContainer&) = delete;

    const std::string& Name() const { return stream_type_name; }
    bool IsMusicLike() const { return group_settings.isMusicLike; }
    bool Solo() const { return group_settings.isSoloGroup; }

    float Volume() const { return volume; }
    void SetVolume(float value, bool save_prefs = false);
    float VolumeMultiplierForStreams() const { return volume * group_settings.volume_multiplier; }
    // Carries the new volume times the multiplier, while Volume() still answers the old one.
    Multicast<float> OnGroupVolumeChanged;

    bool IsMuted() const { return mute; }
    void Mute(bool param, bool save_prefs = false);

    // Whether sounds follow the game's time scale in pitch.
    bool HandleTimeScale() const { return handle_time_scale; }
    void SetHandleTimeScale(bool value);

    // A queue that holds the clip stops as a whole. Gives the number of streams stopped.
    int StopSound(const std::string& snd_name, float fade_duration = 0);
    void StopSounds(float fade_duration = 0);
    bool IsSoundPlaying(const std::string& snd_name, bool searchInWholeSequence = false) const;
    PlayingSound GetPlaying(const std::string& snd_name) const;

    // For requests and streams.
    AudioStream& GetEmpty();
    void OnPrepareNewSound();
    AudioStream& BindStream(std::shared_ptr<AudioStream> stream);
    void UnbindStream(const AudioStream& stream);
    bool IsPooled(const AudioStream& stream) const;

private:
    std::vector<std::shared_ptr<AudioStream>> Streams() const { return elements; }

    std::string stream_type_name;
    AudioGroupSettings group_settings;
    Handle<Object> src_parent;
    // Stop listeners start and stop sounds, so whoever stops streams walks the copy from Streams().
    std::vector<std::shared_ptr<AudioStream>> elements;
    float volume;
    bool handle_time_scale = false;
    bool mute;
};

}  // namespace Jov::Audio
