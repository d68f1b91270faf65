/*
 * Lets callers steer a started sound through a handle that does not own it. Access goes through
 * Stream(), which checks that the stream still exists, is playing and still carries the same sound
 * number. On an empty handle volume, pitch and the like do nothing, while callbacks are put off to
 * the next frame.
 */
#include "framework/audio/playing_sound.h"

#include "framework/audio/audio_controller_base.h"
#include "framework/audio/audio_stream.h"
#include "framework/core/next_frame_call.h"

namespace Jov::Audio {
namespace {

// Takes the handle by value, because the coroutine can outlive the caller's handle. The copy
// shares the link, so a Dispose elsewhere counts as the end of the sound here too.
Routine WaitUntilEnded(PlayingSound sound) {
    while (sound.IsPlaying() || !AudioControllerBase::IsValidPlay()) co_await Wait::NextFrame();
}

}  // namespace

// Shared by the copies of a handle. Only a handle that was once live has one.
struct PlayingSound::Link {
    std::weak_ptr<AudioStream> stream;
    std::uint64_t sound_number;
};

constinit const PlayingSound PlayingSound::Empty;

PlayingSound::PlayingSound(AudioStream& stream) {
    if (stream.IsPlaying())
        link_ = std::make_shared<Link>(Link{stream.weak_from_this(), stream.SoundNumber()});
}

// Streams are reused, so playing alone is not enough: a handle made for sound number 7 is empty
// once the stream carries 8. The raw pointer holds no share in the stream and is meant for use at
// once.
AudioStream* PlayingSound::Stream() const {
    const auto stream = link_ ? link_->stream.lock() : nullptr;
    return stream && stream->IsPlaying() && stream->SoundNumber() == link_->sound_number ? stream.get()
                                                                                         : nullptr;
}

// A handle that never had a sound stays silent; only one with a link logs.
AudioStream* PlayingSound::StreamOrWarn() const {
    AudioStream* stream = Stream();
    if (!stream && link_) {
        AudioControllerBase::LogMessage("Can not access the stream because it is already completed!");
    }
    return stream;
}

const PlayingSound& PlayingSound::Volume(float volume) const {
    if (auto* stream = StreamOrWarn()) stream->SetVolume(volume < 0 ? 1 : volume);
    return *this;
}

const PlayingSound& PlayingSound::Pitch(float pitch) const {
    if (auto* stream = StreamOrWarn()) stream->SetPitch(pitch);
    return *this;
}

const PlayingSound& PlayingSound::MixerGroup(std::string mixer_group) const {
    if (auto* stream = StreamOrWarn()) stream->SetOutputMixerGroup(std::move(mixer_group));
    return *this;
}

const PlayingSound& PlayingSound::Loop(bool loop) const {
    return Loops(loop ? -1 : 0);
}

const PlayingSound& PlayingSound::Loops(int repetitions) const {
    if (auto* stream = StreamOrWarn()) stream->SetLoops(repetitions);
    return *this;
}

const PlayingSound& PlayingSound::OnComplete(Action callback) const {
    if (auto* stream = StreamOrWarn()) {
        stream->OnComplete.push_back(std::move(callback));
    } else if (callback) {
        NextFrameCall::Add(std::move(callback));
    }
    return *this;
}

const PlayingSound& PlayingSound::OnStop(Action callback) const {
    if (auto* stream = StreamOrWarn()) {
        stream->OnStop += std::move(callback);
    } else if (callback) {
        NextFrameCall::Add(std::move(callback));
    }
    return *this;
}

const PlayingSound& PlayingSound::Stop() const {
    if (auto* stream = StreamOrWarn()) stream->Stop();
    return *this;
}

// The link itself stays, since the copies share it; only its stream is cleared. Later changes
// through such a handle therefore log the message about a completed sound.
void PlayingSound::Dispose() const {
    if (link_) link_->stream.reset();
}

int PlayingSound::Loops() const {
    return IsPlaying() ? Stream()->Loops() : 0;
}

bool PlayingSound::IsSequence() const {
    return IsPlaying() && Stream()->IsSequence();
}

float PlayingSound::TimeLeft() const {
    return IsPlaying() ? Stream()->GetTimeLeft() : kEmptyTimeLeft;
}

Routine PlayingSound::Ended() const {
    return WaitUntilEnded(*this);
}

}  // namespace Jov::Audio
