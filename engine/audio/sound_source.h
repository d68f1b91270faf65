#pragma once

#include <cstdint>
#include <string>

#include "engine/audio/sound_clip.h"
#include "engine/core/component.h"

namespace engine {

struct VoiceOrder;

// Plays one clip at a time. Its position follows the frames played, whatever the time scale, muted
// or not, with a sound device or without one. Disabling it stops it.
class SoundSource final : public Component {
public:
    // Each may be changed while it plays.
    float volume = 1;  // 0 to 1
    float pitch = 1;   // also the speed; at 0 or less it stands still
    bool loop = false;
    bool mute = false;
    bool ignore_listener_pause = false;
    bool play_on_enable = false;
    std::string mixer_group;  // only a label: there is one output

    const SoundClip* Clip() const { return clip_; }
    void SetClip(const SoundClip* clip);  // another clip stops it

    // From the start, or from a position set while it was stopped. Without a clip, or while it is
    // not running, nothing happens. During the listener's pause it waits, unless it ignores that.
    void Play();
    void Stop();  // rewinds
    void SetPaused(bool paused);

    // From Play until Stop or the clip's end, but not while this source is paused. The listener's
    // pause does not change it.
    bool IsPlaying() const { return started_ && !paused_; }
    // Seconds into the clip. A pause keeps it; at the clip's end it is 0 again.
    float Position() const { return static_cast<float>(position_); }
    void SetPosition(float seconds);

    void Describe(Schema& schema) override;

    void Advance();  // for the frame loop

private:
    void OnEnable() override;
    void OnDisable() override;

    bool IsHeld() const;
    VoiceOrder CurrentOrder() const;
    void Announce();
    void DropVoice();
    void Finish();

    const SoundClip* clip_ = nullptr;
    double position_ = 0;
    std::uint64_t voice_ = 0;  // names this playing to the mixer; a jump takes a new one
    bool started_ = false;
    bool paused_ = false;
    bool announced_ = false;
};

}  // namespace engine
