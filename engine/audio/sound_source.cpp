/*
 * Keeps the playing state of a source and reports it to the mixer as orders under a voice number.
 * Play only marks the source as started; each Advance then sends an order and moves the position
 * by one frame, until the clip ends or Stop is called. The position is counted here and not read
 * back from the mixer, so a source runs the same without a device. While started_ is set, clip_
 * must not be null.
 */
#include "engine/audio/sound_source.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"
#include "engine/core/roster.h"
#include "engine/core/time.h"
#include "engine/core/trace.h"
#include "engine/scene/schema.h"

namespace engine {
namespace {

// Also the cap for a pitch assigned in code: 20 advances and plays as 16.
constexpr float kHighestPitch = 16;
// A written pitch: one of 0 would hold a clip, and whatever waits for its end, for ever.
constexpr Range kPitch{0.1, kHighestPitch};

// Shared by all sources, so no two playings get the same number; the first one given out is 1.
std::uint64_t last_voice = 0;

void Send(std::uint64_t voice, VoiceOrder order, VoiceOrder::State state) {
    order.state = state;
    if (Mixer* mixer = Mixer::OfDevice()) mixer->Order(voice, order);
}

// Also for what is not a number.
float Within(float value, float highest) {
    return value > 0 ? std::min(value, highest) : 0;
}

}  // namespace

void SoundSource::Describe(Schema& schema) {
    schema.Optional("clip", clip_);
    schema.Optional("volume", volume, kShare);
    schema.Optional("pitch", pitch, kPitch);
    schema.Optional("loop", loop);
    schema.Optional("mute", mute);
    schema.Optional("ignore_listener_pause", ignore_listener_pause);
    schema.Optional("play_on_enable", play_on_enable);
    schema.Operation("Play", this, &SoundSource::Play);
    schema.Operation("Stop", this, &SoundSource::Stop);
}

void SoundSource::OnEnable() {
    Roster<SoundSource>::Join(*this);
    if (play_on_enable) Play();
}

void SoundSource::OnDisable() {
    Stop();
    Roster<SoundSource>::Leave(*this);
}

void SoundSource::SetClip(const SoundClip* clip) {
    if (clip == clip_) return;
    // Must come before the change: stopping sends a last order and a trace line that name the old
    // clip.
    Stop();
    clip_ = clip;
}

void SoundSource::Play() {
    if (!clip_ || !IsRunning()) return;
    // Only a restart rewinds; a position set while stopped is kept as the starting point.
    if (started_) Stop();
    started_ = true;
    announced_ = false;
    voice_ = ++last_voice;
}

void SoundSource::Stop() {
    position_ = 0;
    if (!started_) return;
    DropVoice();
    Finish();
}

void SoundSource::SetPaused(bool paused) {
    paused_ = paused && started_;
}

void SoundSource::SetPosition(float seconds) {
    position_ = clip_ ? Within(seconds, clip_->Length()) : 0;
    // The next Advance sends the new position under a fresh voice number.
    if (started_) DropVoice();
}

void SoundSource::Advance() {
    if (!started_) return;
    Announce();
    // Taken before the position moves, so the order starts where this frame starts.
    const VoiceOrder order = CurrentOrder();
    if (IsHeld()) return Send(voice_, order, VoiceOrder::State::Held);

    const double length = clip_->Length();
    position_ += double{order.pitch} / Time::kFramesPerSecond;
    // The tolerance keeps a rounding error in the summed steps from costing one more frame.
    if (!loop && position_ + Time::kTolerance >= length) {
        Send(voice_, order, VoiceOrder::State::Ending);
        return Finish();
    }
    // Keeps the overshoot: in a clip of 2 seconds, 2.05 goes on at 0.05. A length of 0 would make
    // fmod give NaN.
    position_ = length > 0 ? std::fmod(position_, length) : 0;
    Send(voice_, order, VoiceOrder::State::Playing);
}

bool SoundSource::IsHeld() const {
    return paused_ || Within(pitch, kHighestPitch) == 0 || (Listener::IsPaused() && !ignore_listener_pause);
}

VoiceOrder SoundSource::CurrentOrder() const {
    return {.clip = clip_,
            .start = position_,
            .gain = mute ? 0 : Within(volume, 1) * Listener::Volume(),
            .pitch = Within(pitch, kHighestPitch),
            .loop = loop};
}

// Not in Play: callers set the volume and the loop flag after it.
void SoundSource::Announce() {
    if (std::exchange(announced_, true)) return;
    Trace::Write("sound", {{"name", clip_->Name()}, {"volume", double{volume}}, {"loop", loop}});
}

void SoundSource::DropVoice() {
    // The old number gets the stop order, and the source keeps the new one.
    Send(std::exchange(voice_, ++last_voice), CurrentOrder(), VoiceOrder::State::Stopped);
}

void SoundSource::Finish() {
    // A source stopped before its first Advance has not been announced yet; this puts its "sound"
    // line ahead of "stop".
    Announce();
    started_ = paused_ = false;
    position_ = 0;
    Trace::Write("stop", {{"name", clip_->Name()}});
}

}  // namespace engine
