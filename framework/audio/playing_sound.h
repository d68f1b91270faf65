#pragma once

#include <memory>
#include <string>

#include "framework/framework.h"

namespace Jov::Audio {

class AudioStream;

// Refers to a started sound. It may be dropped at once or kept for ever: it and its copies become
// empty when the sound stops, never come to life again, and are harmless when empty.
class PlayingSound {
public:
    static const PlayingSound Empty;
    // What an empty handle has left, so that whoever waits for a missing sound goes on.
    static constexpr float kEmptyTimeLeft = 0.1f;

    PlayingSound() = default;
    PlayingSound(std::nullptr_t) {}
    explicit PlayingSound(AudioStream& stream);

    const PlayingSound& Volume(float volume) const;  // a negative volume means 1
    const PlayingSound& Pitch(float pitch) const;
    const PlayingSound& MixerGroup(std::string mixer_group) const;
    const PlayingSound& Loop(bool loop) const;
    const PlayingSound& Loops(int repetitions) const;  // negative: endless
    // At the natural end only, after the stop listeners. On an empty handle both run next frame.
    const PlayingSound& OnComplete(Action callback) const;
    const PlayingSound& OnStop(Action callback) const;
    const PlayingSound& Stop() const;
    // Empties this handle and its copies; the sound goes on.
    void Dispose() const;

    bool Loop() const { return Loops() == -1; }
    int Loops() const;
    bool IsPlaying() const { return Stream() != nullptr; }
    bool IsSequence() const;
    // In seconds. A queue always answers its whole length.
    float TimeLeft() const;
    operator float() const { return TimeLeft(); }
    // `if (sound)` would test the time left, which is never 0: ask IsPlaying.
    explicit operator bool() const = delete;

    // To be awaited: lasts while the sound plays, and while a scene switch keeps sounds from starting.
    Routine Ended() const;

    // Empty handles are equal, and live ones on the same stream.
    bool operator==(const PlayingSound& other) const { return Stream() == other.Stream(); }
    bool Equals(const PlayingSound& other) const { return IsPlaying() && *this == other; }
    std::size_t GetHashCode() const { return std::hash<const AudioStream*>{}(Stream()); }

private:
    struct Link;

    AudioStream* Stream() const;
    AudioStream* StreamOrWarn() const;

    std::shared_ptr<Link> link_;
};

}  // namespace Jov::Audio
