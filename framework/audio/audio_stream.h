#pragma once

#include <cstdint>
#include <memory>

#include "framework/audio/audio_handler.h"
#include "framework/audio/audio_stream_container.h"
#include "framework/core/safe_event.h"

namespace Jov::Audio {

// A queue of clips with pauses and repeats, as one stream plays it.
class AudioSequenceStream {
public:
    explicit AudioSequenceStream(const AudioHandler& request);

    Clips clips;
    std::vector<float> intervals;
    float length;  // of one pass, without the pause after the last clip
    int repeats;
};

// One sound source of a group with the volume, pitch, fade and end of the sound on it. Its routines
// run on the global host and keep it alive, so one that leaves its group may still finish its step.
class AudioStream : public std::enable_shared_from_this<AudioStream> {
public:
    static AudioStream& Create(SoundSource& source, AudioStreamContainer& group);  // joins the group

    PlayingSound Play(const AudioHandler& request, bool single);
    void Stop();
    void Stop(float fade_duration);
    void CompleteStream();
    void StartSoundStopMonitor();

    void SetVolume(float volume);
    void SetSmoothVolume(float duration, float target, Action callback);
    void SetPitch(float pitch);
    void SetLoops(int repetitions);
    void SetOutputMixerGroup(std::string mixer_group);

    // For the group, whose own settings have changed.
    void ApplyGroupVolume(float group_volume);
    void SetMute(bool mute);
    void ResetPitch();

    bool IsPlaying() const { return playing; }
    bool IsSequence() const { return sequence_playing != nullptr; }
    int Loops() const;
    float GetTimeLeft() const;
    std::string GetClipName() const;
    bool IsPlayingClip(const std::string& clip_name, bool searchInWholeSequence) const;
    bool IsAttachedTo(const Object* object) const { return src && &src->Owner() == object; }
    bool HasCompletionListeners() const;
    // Tells one sound from the next on a stream that is reused.
    std::uint64_t SoundNumber() const { return sound_number; }
    explicit operator bool() const { return bool(src); }

    std::vector<Action> OnComplete;
    SafeEvent<> OnStop;

private:
    using Shared = std::shared_ptr<AudioStream>;

    AudioStream(SoundSource& source, AudioStreamContainer& group) : src(&source), container(group) {}

    static Routine WaitForEndAudio(Shared stream);
    static Routine CompleteAtEnd(Shared stream);
    static Routine PlayQueue(Shared stream, std::shared_ptr<AudioSequenceStream> queue);
    static Routine Fade(Shared stream, float duration, float target, Action callback);

    void PlaySingle(const SoundClip* clip, bool loop, bool complete_at_end);
    void StartQueue(const AudioHandler& request);
    void PlayClip(const SoundClip* clip);
    bool IsSounding() const;
    bool IgnoresPause() const { return src && src->ignore_listener_pause; }
    Wait Silence(float seconds) const;
    void LogClip(std::string_view message, bool error = false) const;

    Handle<SoundSource> src;
    AudioStreamContainer& container;
    bool playing = false;
    std::uint64_t sound_number = 0;
    float volume_self = 1;
    float pitch_self = 1;
    std::shared_ptr<AudioSequenceStream> sequence_playing;
    RoutineHandle sequence_routine;
    RoutineHandle sound_stop_monitor;
    RoutineHandle smooth_volume_change_action;
};

}  // namespace Jov::Audio
