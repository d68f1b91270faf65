/*
 * Keeps one set of sound groups behind static functions and turns clip names into play requests.
 * Core() builds that shared state on first use, which also gives the listener its stored volume
 * and hooks up the scene loader's events. A play call yields an AudioHandler, whose Start() comes
 * back here to ask IsValidPlay() and GetGroup() before it takes a stream. The scene events close
 * and open that gate, while the volume, mute and stop calls walk over the groups.
 */
#include "framework/audio/audio_controller_base.h"

#include <fmt/ranges.h>

#include <deque>

#include "engine/audio/audio.h"
#include "engine/platform/preferences.h"
#include "framework/core/ads_interop.h"
#include "framework/core/settings.h"
#include "framework/core/text.h"
#include "framework/core/utils.h"
#include "framework/localization/localization_manager.h"
#include "framework/scenes/scene_loader_base.h"

namespace Jov::Audio {
namespace {

using SceneManagement::SceneLoaderBase;

constexpr const char* kMainVolumeKey = "JovMainVolume";
constexpr float kSilentBelow = 0.01f;
constexpr float kGateOpensAbove = 0.5f;  // of a scene's loading progress
constexpr std::string_view kPauseMark = "||";

struct CoreState {
    bool started = false;
    bool valid_play = true;
    // A deque leaves its elements in place when it grows at the end, so the pointers given out by
    // GetGroup() and the references held by streams stay valid. A group's position is its index.
    std::deque<AudioStreamContainer> groups;
};

void TellAdsOfVolume(float volume) {
    // The limit itself is still audible: 0.005 mutes the ads, 0.01 does not.
    ADS::Core::AdsInterop::SetMuteSounds(volume < kSilentBelow);
}

void Start(CoreState& core) {
    // Set first, so that a call that comes back to Core() during the start gets this state instead
    // of starting it again.
    core.started = true;
    const float volume = Preferences::GetFloat(kMainVolumeKey, 1);
    Listener::SetVolume(volume);
    Listener::SetPaused(false);
    TellAdsOfVolume(volume);

    for (const AudioGroupSettings& group : JovSettings::settings().audio_groups) {
        // The size before the insertion is the new group's index, so the first group gets the
        // default name for 0 and the second the one for 1.
        core.groups.emplace_back(group, AudioGroupSettings::GetDefaultNameGroup(int(core.groups.size())));
    }
    SceneLoaderBase::OnScreenObscured() += &AudioControllerBase::OnSceneTransitionStart;
    SceneLoaderBase::OnLoadProgressChange() += &AudioControllerBase::OnSceneLoadProgressChange;
}

CoreState& Core() {
    static CoreState core;
    if (!core.started) Start(core);
    return core;
}

// The empty request lets the caller's chain of setters go on; its Start() finds no clips and gives
// an empty sound.
AudioHandler Refuse(const std::string& reason) {
    AudioControllerBase::LogMessage(reason, true);
    return {};
}

// Interval i is the pause before clip i: {"a", "||0.5", "||0.25", "b"} gives the clips a and b
// with the intervals 0 and 0.75. A name without a clip is skipped, and the pause gathered so far
// passes to the next clip found.
AudioHandler QueueOf(const ClipNames& names) {
    Clips clips;
    std::vector<float> intervals;
    float pause = 0;
    for (const std::string& name : names) {
        if (name.starts_with(kPauseMark)) {
            pause += Utils::ParseNumber<float>(name.substr(kPauseMark.size())).value_or(0);
        } else if (const SoundClip* clip = AudioControllerBase::GetSound(name)) {
            clips.push_back(clip);
            intervals.push_back(std::exchange(pause, 0));
        }
    }
    if (clips.empty()) {
        return Refuse(fmt::format("No sound was found for a queue! Sound Names: {}", fmt::join(names, ", ")));
    }
    // One interval more than there are clips becomes silence after the last clip.
    if (pause > 0) intervals.push_back(pause);
    return AudioHandler(std::move(clips)).Intervals(std::move(intervals));
}

PlayingSound PlayOnlyOnce(const std::string& name, StreamGroup group, float volume, bool loop) {
    return AudioControllerBase::Play(ClipNames{name})
        .Group(group)
        .Volume(volume)
        .AllowDuplicate(false)
        .Loop(loop)
        .Start();
}

void SetVolumeOfGroups(bool music_like, float volume, bool save_prefs) {
    for (auto& group : Core().groups) {
        if (group.IsMusicLike() == music_like) group.SetVolume(volume, save_prefs);
    }
}

}  // namespace

AudioHandler AudioControllerBase::Play(Clips clips) {
    Core();
    if (clips.empty()) return Refuse("ArgumentNull - AudioClips can not be empty!");
    return AudioHandler(std::move(clips));
}

AudioHandler AudioControllerBase::Play(const ClipNames& names) {
    Core();
    if (names.empty()) return Refuse("ArgumentNull - Audio clip names can not be empty!");
    // Pause marks are recognised only in a list; a single name goes to the lookup as it is.
    if (names.size() > 1) return QueueOf(names);
    const SoundClip* clip = GetSound(names.front());
    return clip ? AudioHandler(Clips{clip}) : AudioHandler();
}

PlayingSound AudioControllerBase::PlayMusic(const std::string& name, float volume, bool loop) {
    return PlayOnlyOnce(name, StreamGroup::MUSIC, volume, loop);
}

PlayingSound AudioControllerBase::PlayVoice(const std::string& snd_name, float volume_override, bool loop) {
    return PlayOnlyOnce(snd_name, StreamGroup::VOICE, volume_override, loop);
}

void AudioControllerBase::SetVolume(float volume, bool save_prefs) {
    // Must come before the listener is touched: the first Core() call applies the stored volume
    // and would overwrite the new one.
    Core();
    Listener::SetVolume(volume);
    if (!save_prefs) return;
    Preferences::SetFloat(kMainVolumeKey, volume);
    TellAdsOfVolume(volume);
}

void AudioControllerBase::Mute(bool main_mute, bool save_prefs) {
    // This sets the master volume itself, so with save_prefs the 0 or 1 also replaces the stored
    // volume.
    SetVolume(main_mute ? 0 : 1, save_prefs);
}

bool AudioControllerBase::IsMuted() {
    Core();
    // Only exact zero counts here, unlike the limit used for the ads.
    return Listener::Volume() == 0;
}

void AudioControllerBase::Pause(bool param) {
    Core();
    Listener::SetPaused(param);
}

void AudioControllerBase::SetSoundsVolume(float volume, bool save_prefs) {
    SetVolumeOfGroups(false, volume, save_prefs);
}

void AudioControllerBase::SetMusicVolume(float volume, bool save_prefs) {
    SetVolumeOfGroups(true, volume, save_prefs);
}

void AudioControllerBase::MuteAllStreams(bool mute, bool save_prefs) {
    for (auto& group : Core().groups) group.Mute(mute, save_prefs);
}

int AudioControllerBase::StopSound(const std::string& snd_name, float fade_duration) {
    int stopped = 0;
    for (auto& group : Core().groups) stopped += group.StopSound(snd_name, fade_duration);
    return stopped;
}

void AudioControllerBase::Release(bool leave_music) {
    for (auto& group : Core().groups) {
        if (!leave_music || !group.IsMusicLike()) group.StopSounds();
    }
}

void AudioControllerBase::ReleaseLeaveMusic() {
    Release(true);
}

AudioStreamContainer* AudioControllerBase::GetGroup(int index) {
    auto& groups = Core().groups;
    // With three groups, 0 to 2 are valid, while -1 and 3 give null, which the caller has to
    // check.
    if (index >= 0 && index < std::ssize(groups)) return &groups[index];
    Utils::LogException(ArgumentException(fmt::format("There is no group {}.", index), "index"),
                        "Audio Groups are not initialized!");
    return nullptr;
}

std::vector<AudioStreamContainer*> AudioControllerBase::GetGroups() {
    std::vector<AudioStreamContainer*> all;
    for (auto& group : Core().groups) all.push_back(&group);
    return all;
}

const SoundClip* AudioControllerBase::GetSound(const std::string& snd_name) {
    Core();
    return LocalizationManager::GetSound(snd_name);
}

bool AudioControllerBase::IsValidPlay() {
    // A closed gate opens by itself once no level is loading, so sounds come back even if the
    // progress never passed the mark.
    if (!Core().valid_play && !SceneLoaderBase::IsLoadingLevel()) Core().valid_play = true;
    return Core().valid_play;
}

void AudioControllerBase::OnSceneTransitionStart() {
    ReleaseLeaveMusic();
    Core().valid_play = false;
}

void AudioControllerBase::OnSceneLoadProgressChange(float percent) {
    // Each report sets the gate anew: 0.5 keeps it closed, 0.51 opens it.
    Core().valid_play = percent > kGateOpensAbove;
}

void AudioControllerBase::LogMessage(const std::string& msg, bool error) {
    if (!error && !JovSettings::settings().audio_controller_debug) return;
    Log::Write({error ? Log::Level::Error : Log::Level::Info, "Audio ► " + msg});
}

}  // namespace Jov::Audio
