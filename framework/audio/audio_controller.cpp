/*
 * Turns the various ways of asking for a sound into one kind of request: the PlaySound overloads
 * arrive at a list of clips or names, and Prepare or PrepareQueue sets group, volume and loop
 * before Start. Calls without a source parameter give a PlayingSound to hold on to, while those
 * with one give a float. The functions for a group find its container through GetGroup and hand
 * the work to it.
 */
#include "framework/audio/audio_controller.h"

namespace Jov {

using namespace Audio;

namespace {

// Takes the request by value and returns the prepared one, so callers must go on with the result
// and not with what they passed in.
AudioHandler Prepare(AudioHandler request, StreamGroup group, float volume, bool loop) {
    return request.Group(group).Volume(volume).Loop(loop);
}

AudioHandler PrepareQueue(const ClipNames& names, StreamGroup group, float interval, float volume,
                          bool loop) {
    AudioHandler request = Prepare(AudioController::Play(names), group, volume, loop);
    // Each name gets its own interval, so three names at 0.5 give {0.5, 0.5, 0.5}; zero or less
    // adds none. The call's result is dropped, so this counts on AddIntervals changing `request`
    // in place.
    if (interval > 0) request.AddIntervals(std::vector(names.size(), interval));
    return request;
}

}  // namespace

PlayingSound AudioController::PlaySound(const std::string& snd_name, StreamGroup group, float volume_override,
                                        bool loop) {
    return Prepare(Play(ClipNames{snd_name}), group, volume_override, loop).Start();
}

PlayingSound AudioController::PlaySound(const SoundClip* clip, StreamGroup group, float volume_override,
                                        bool loop) {
    return Prepare(Play(Clips{clip}), group, volume_override, loop).Start();
}

// The intervals go through as given, with no check here against the number of clips.
PlayingSound AudioController::PlaySound(Clips clips, StreamGroup group, std::vector<float> intervals,
                                        float volume_override, bool loop) {
    return Prepare(Play(std::move(clips)), group, volume_override, loop)
        .Intervals(std::move(intervals))
        .Start();
}

PlayingSound AudioController::PlaySound(const ClipNames& snd_name, StreamGroup group, float interval,
                                        float volume_override, bool loop) {
    return PrepareQueue(snd_name, group, interval, volume_override, loop).Start();
}

PlayingSound AudioController::PlaySound(std::initializer_list<const char*> snd_name, StreamGroup group,
                                        float interval, float volume_override, bool loop) {
    // Spelling out ClipNames sends the call to the overload for name lists and not back to this
    // one.
    return PlaySound(ClipNames(snd_name.begin(), snd_name.end()), group, interval, volume_override, loop);
}

float AudioController::PlaySound(const SoundClip* clip, SoundSource* custom_src, StreamGroup group,
                                 float volume_override, bool loop, float pitch, Action on_complete) {
    return PlaySound(Clips{clip}, custom_src, group, {}, volume_override, loop, pitch,
                     std::move(on_complete));
}

float AudioController::PlaySound(const std::string& snd_name, SoundSource* custom_src, StreamGroup group,
                                 float volume_override, bool loop, float pitch, Action on_complete) {
    // The 0 is the interval, for which PrepareQueue adds nothing.
    return PlaySound(ClipNames{snd_name}, custom_src, group, 0, volume_override, loop, pitch,
                     std::move(on_complete));
}

// The overload for a single clip with a source ends here too, so pitch and on_complete for clips
// are applied in this one place.
float AudioController::PlaySound(Clips clips, SoundSource* custom_src, StreamGroup group,
                                 std::vector<float> intervals, float volume_override, bool loop, float pitch,
                                 Action on_complete) {
    return Prepare(Play(std::move(clips)), group, volume_override, loop)
        .Intervals(std::move(intervals))
        .Pitch(pitch)
        .OnComplete(std::move(on_complete))
        .Start(custom_src);
}

float AudioController::PlaySound(const ClipNames& snd_name, SoundSource* custom_src, StreamGroup group,
                                 float interval, float volume_override, bool loop, float pitch,
                                 Action on_complete) {
    return PrepareQueue(snd_name, group, interval, volume_override, loop)
        .Pitch(pitch)
        .OnComplete(std::move(on_complete))
        .Start(custom_src);
}

float AudioController::PlaySound(std::initializer_list<const char*> snd_name, SoundSource* custom_src,
                                 StreamGroup group, float interval, float volume_override, bool loop,
                                 float pitch, Action on_complete) {
    return PlaySound(ClipNames(snd_name.begin(), snd_name.end()), custom_src, group, interval,
                     volume_override, loop, pitch, std::move(on_complete));
}

AudioStreamContainer& AudioController::GetGroup(StreamGroup group) {
    // The cast picks the base class's overload by number, which reports a missing group as null.
    // Without the cast this function would call itself endlessly.
    AudioStreamContainer* container = GetGroup(static_cast<int>(group));
    // Throwing here lets the functions below use the reference without a check of their own.
    if (!container) throw ArgumentException("The settings define no group " + NameOf(group), "group");
    return *container;
}

int AudioController::StopSound(const std::string& snd_name, StreamGroup group) {
    return GetGroup(group).StopSound(snd_name);
}

void AudioController::Release(StreamGroup group) {
    GetGroup(group).StopSounds();
}

bool AudioController::IsSoundPlaying(const std::string& snd_name, StreamGroup group) {
    return GetGroup(group).IsSoundPlaying(snd_name);
}

void AudioController::SetStreamsVolume(float volume, StreamGroup group) {
    GetGroup(group).SetVolume(volume);
}

void AudioController::SetStreamsVolume(float volume, bool is_music) {
    // The flag only chooses between two setters of the base class; this path does not go through
    // the GetGroup above.
    is_music ? SetMusicVolume(volume) : SetSoundsVolume(volume);
}

float AudioController::GetGroupVolume(StreamGroup group) {
    return GetGroup(group).Volume();
}

void AudioController::EnableMusic(bool param) {
    // Muting is the reverse of enabling, hence the negation: EnableMusic(false) mutes the music
    // group, and the last argument asks for the choice to be saved.
    MuteStreams(StreamGroup::MUSIC, !param, true);
}

void AudioController::MuteStreams(StreamGroup group, bool param, bool save_settings) {
    GetGroup(group).Mute(param, save_settings);
}

}  // namespace Jov
