#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "framework/audio/audio_handler.h"
#include "framework/audio/audio_stream_container.h"

namespace Jov::Audio {

using ClipNames = std::vector<std::string>;

// The audio core: the sound groups, the master volume and the gate that keeps sounds from starting
// while a scene switch hides the screen. It starts on first use. Game code calls AudioController.
class AudioControllerBase {
public:
    static AudioHandler Play(Clips clips);
    // Among several names, "||0.5" is a pause of that many seconds.
    static AudioHandler Play(const ClipNames& names);
    static AudioHandler Play(std::initializer_list<const char*> names) {
        return Play(ClipNames(names.begin(), names.end()));
    }
    // A clip of that name that already plays in the group goes on, with the new volume and loop flag.
    static PlayingSound PlayMusic(const std::string& name, float volume = 1, bool loop = true);
    static PlayingSound PlayVoice(const std::string& snd_name, float volume_override = 1, bool loop = false);

    // The master volume.
    static void SetVolume(float volume, bool save_prefs = false);
    static void Mute(bool main_mute, bool save_prefs = false);
    static bool IsMuted();
    static void Pause(bool param);

    static void SetSoundsVolume(float volume, bool save_prefs = false);  // groups that are not music-like
    static void SetMusicVolume(float volume, bool save_prefs = false);
    static void MuteAllStreams(bool mute, bool save_prefs = false);

    // In every group. Gives the number of streams stopped.
    static int StopSound(const std::string& snd_name, float fade_duration = 0);
    static void Release(bool leave_music = false);
    static void ReleaseLeaveMusic();

    static AudioStreamContainer* GetGroup(int index);  // an unknown index is logged and gives none
    static std::vector<AudioStreamContainer*> GetGroups();
    static const SoundClip* GetSound(const std::string& snd_name);

    static bool IsValidPlay();
    static void OnSceneTransitionStart();  // when the screen is dark
    static void OnSceneLoadProgressChange(float percent);

    // Information is shown only with the settings' audio_controller_debug.
    static void LogMessage(const std::string& msg, bool error = false);
};

}  // namespace Jov::Audio
