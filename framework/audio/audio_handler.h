#pragma once

#include <string>
#include <vector>

#include "engine/audio/sound_source.h"
#include "framework/audio/playing_sound.h"
#include "framework/core/stream_group.h"

namespace Jov::Audio {

using Clips = std::vector<const SoundClip*>;

// A play request: AudioController::Play({"n-27", "n-28"}).Volume(0.5f).OnComplete(next).Start();
// While its sound plays, the setters act on that sound.
class AudioHandler {
public:
    AudioHandler() = default;
    explicit AudioHandler(Clips clips) : audio_clips(std::move(clips)) {}

    AudioHandler& Volume(float value);  // a negative volume means 1
    AudioHandler& Pitch(float value);
    AudioHandler& Loop(bool value);
    bool Loop() const { return loop; }
    AudioHandler& MixerGroup(std::string value);
    AudioHandler& OnComplete(Action callback);

    // These are refused, with an error, while the sound plays.
    AudioHandler& Group(int index);
    AudioHandler& Group(StreamGroup group = StreamGroup::FX) { return Group(static_cast<int>(group)); }
    AudioHandler& AllowDuplicate(bool value);
    AudioHandler& IgnorePause(bool value);
    // Seconds of silence before each clip, and optionally after the last.
    AudioHandler& Intervals(std::vector<float> values);
    AudioHandler& AddIntervals(const std::vector<float>& values);

    AudioHandler& DisableWarning() { return *this; }  // the warning exists only in the editor

    // Without a source of the caller's, the sound takes one from its group's pool.
    PlayingSound Start(SoundSource* custom_src = nullptr);

private:
    friend class AudioStream;
    friend class AudioSequenceStream;

    bool MayChange(const char* item) const;
    bool IsSingleClip() const;
    PlayingSound TakeOver(const PlayingSound& running) const;

    bool loop = false;
    float volume = 1;
    AudioGroupIndexAttribute stream_group_id = AudioGroupSettings::FX;
    bool duplicates_allowed = true;
    bool ignore_pause = false;
    bool managed_call_stop = true;
    int repeats = 0;  // passes of a queue; 0 is one pass too, negative is endless
    float pitch = 1;
    std::vector<float> intervals;
    std::string mixer_group;
    std::vector<Action> complete_action;
    Clips audio_clips;
    PlayingSound playingSound;
};

}  // namespace Jov::Audio
