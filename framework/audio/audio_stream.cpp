/*
 * Plays a request on one sound source, either as a single clip or as a queue driven by a
 * coroutine. Play() resets the state left by the previous sound, then a routine waits frame by
 * frame for the end and calls CompleteStream(), which stops the stream and runs the completion
 * callbacks. Stop() is the common exit for finished, cancelled and faded sounds, and it also ends
 * the routines. Volume and pitch are kept as the sound's own values and combined with the group's
 * volume and the time scale when they reach the source.
 */
#include "framework/audio/audio_stream.h"

#include "framework/audio/audio_controller_base.h"
#include "framework/core/coroutine_handler.h"
#include "framework/core/utils.h"

namespace Jov::Audio {
namespace {

bool HasName(const SoundClip* clip, const std::string& name) {
    return clip && Utils::EqualsIgnoringCase(clip->Name(), name);
}

float FullLength(const Clips& clips, const std::vector<float>& intervals, float pitch) {
    float length = PlayingSound::kEmptyTimeLeft;
    for (std::size_t i = 0; i < clips.size(); ++i) {
        if (i < intervals.size()) length += intervals[i];
        // Pitch shortens the clips but not the pauses, and each clip gets a frame for the wait at
        // its end. Clips of 2 and 3 seconds at pitch 2 with the intervals 0 and 0.5 add 1 + 0.5 +
        // 1.5 = 3 seconds and two frames.
        if (clips[i]) length += clips[i]->Length() / std::abs(pitch) + Time::Delta();
    }
    return length;
}

}  // namespace

// Members are initialised in the order of their declaration, so clips and intervals must stay
// declared before length, which is computed from them.
AudioSequenceStream::AudioSequenceStream(const AudioHandler& request)
    : clips(request.audio_clips),
      intervals(request.intervals),
      length(FullLength(clips, intervals, request.pitch)),
      repeats(request.repeats) {}

AudioStream& AudioStream::Create(SoundSource& source, AudioStreamContainer& group) {
    source.play_on_enable = false;
    // The constructor is private, so std::make_shared cannot reach it. The stream must be owned by
    // a shared_ptr, because its routines call shared_from_this().
    return group.BindStream(Shared(new AudioStream(source, group)));
}

PlayingSound AudioStream::Play(const AudioHandler& request, bool single) {
    if (!src) {
        AudioControllerBase::LogMessage("Play is called on null AudioSource", true);
        return PlayingSound::Empty;
    }
    OnComplete = request.complete_action;
    OnStop.Clear();
    // Must precede SetPitch(), which reads this flag to decide whether the time scale applies.
    src->ignore_listener_pause = request.ignore_pause;
    SetOutputMixerGroup(request.mixer_group);
    SetPitch(request.pitch);
    SetMute(container.IsMuted());
    playing = true;
    ++sound_number;
    SetVolume(request.volume);

    if (single) {
        // A looping clip has no end to wait for, so it gets no monitor; SetLoops() starts one if
        // the loop is switched off later.
        PlaySingle(request.audio_clips.front(), request.loop, !request.loop && request.managed_call_stop);
    } else {
        StartQueue(request);
    }
    return PlayingSound(*this);
}

void AudioStream::PlaySingle(const SoundClip* clip, bool loop, bool complete_at_end) {
    src->loop = loop;
    PlayClip(clip);
    if (complete_at_end) StartSoundStopMonitor();
    LogClip("Play");
}

void AudioStream::StartQueue(const AudioHandler& request) {
    // The queue waits for each clip to end, which a looping source would never do.
    src->loop = false;
    src->SetPosition(0);
    sequence_playing = std::make_shared<AudioSequenceStream>(request);
    // The routine holds its own references to the stream and the queue, so its lists stay valid
    // when Stop() drops sequence_playing. As the queue object is shared, SetLoops() can still
    // change the passes while it runs.
    sequence_routine = CoroutineHandler::Start(PlayQueue(shared_from_this(), sequence_playing));

    std::vector<std::string> names;
    for (const SoundClip* clip : request.audio_clips) names.push_back(clip ? clip->Name() : "null");
    AudioControllerBase::LogMessage("Playing sequence " + Utils::ConvertToString(names));
}

void AudioStream::PlayClip(const SoundClip* clip) {
    if (!src) return;
    src->SetClip(clip);
    src->SetPosition(0);
    src->Play();
}

Routine AudioStream::PlayQueue(Shared stream, std::shared_ptr<AudioSequenceStream> queue) {
    const Clips& clips = queue->clips;
    const std::vector<float>& intervals = queue->intervals;
    while (true) {
        for (std::size_t index = 0; index < clips.size(); ++index) {
            if (index < intervals.size()) co_await stream->Silence(intervals[index]);
            if (!clips[index]) {
                // Without this wait, an endless queue of nulls with no intervals would never give
                // control back.
                co_await Wait::NextFrame();
                continue;
            }
            stream->PlayClip(clips[index]);
            const Routine end_of_clip = WaitForEndAudio(stream);
            co_await end_of_clip;
        }
        if (intervals.size() > clips.size()) co_await stream->Silence(intervals[clips.size()]);

        if (queue->repeats == 0 || queue->repeats == 1) break;
        // With repeats at 3, the passes end with 3, 2 and 1, and the last one leaves the loop. A
        // negative count is never changed, so it goes on until the stream is stopped.
        if (queue->repeats > 1) --queue->repeats;
    }
    stream->CompleteStream();
}

Wait AudioStream::Silence(float seconds) const {
    return IgnoresPause() ? Wait::RealSeconds(seconds) : Wait::Seconds(seconds);
}

// Takes at least a frame, so that no sound ends inside the call that starts it.
Routine AudioStream::WaitForEndAudio(Shared stream) {
    do {
        co_await Wait::NextFrame();
        // The time scale may change during the sound. Starting from pitch_self each time keeps the
        // scale from being multiplied in again every frame.
        if (stream->container.HandleTimeScale()) stream->SetPitch(stream->pitch_self);
    } while (stream->IsSounding());
}

// A paused source keeps its position; only the end rewinds it.
bool AudioStream::IsSounding() const {
    return src && (src->IsPlaying() || src->Position() != 0);
}

void AudioStream::StartSoundStopMonitor() {
    // One monitor is enough; a second would wait for the end of the same sound.
    if (sound_stop_monitor) return;
    sound_stop_monitor = CoroutineHandler::Start(CompleteAtEnd(shared_from_this()));
}

Routine AudioStream::CompleteAtEnd(Shared stream) {
    const Routine end_of_clip = WaitForEndAudio(stream);
    co_await end_of_clip;
    stream->CompleteStream();
}

void AudioStream::CompleteStream() {
    if (!playing) return;
    // Taken out before Stop(), which clears the list. They run after it, so a callback that starts
    // a new sound on this stream does not have that sound stopped here.
    const std::vector<Action> callbacks = std::exchange(OnComplete, {});
    LogClip("Completed");
    Stop();
    Utils::Try("Audio On Complete", [&] {
        for (const Action& callback : callbacks) callback();
    });
}

void AudioStream::Stop() {
    if (!playing) return;
    // Leaving the group may drop the last other reference, and the rest of this method still uses
    // the members.
    const Shared keep_alive = shared_from_this();
    smooth_volume_change_action.Stop();
    sequence_routine.Stop();
    sequence_playing.reset();
    if (!container.IsPooled(*this)) container.UnbindStream(*this);
    sound_stop_monitor.Stop();
    playing = false;

    if (src) {
        LogClip("Stopped");
        src->Stop();
        src->SetClip(nullptr);
    } else {
        AudioControllerBase::LogMessage("Stop is called on null AudioSource");
    }
    // A sound that is stopped early never runs its completion callbacks. OnStop comes last, so its
    // handlers find the stream idle and a further Stop() from them returns at once.
    OnComplete.clear();
    OnStop.InvokeAndClear();
}

void AudioStream::Stop(float fade_duration) {
    // A fade on an idle stream would catch the next sound that plays on it.
    if (!playing) return;
    if (!src) return Stop();
    // A clip that does not loop limits the fade: with 1 second left, a fade of 3 seconds takes 1.
    if (!src->loop) fade_duration = std::min(fade_duration, GetTimeLeft());
    SetSmoothVolume(fade_duration, 0, {kNoOwner, [stream = shared_from_this()] { stream->Stop(); }});
}

void AudioStream::SetSmoothVolume(float duration, float target, Action callback) {
    smooth_volume_change_action.Stop();
    if (duration > 0) target = std::clamp(target, 0.0f, 1.0f);
    // A target already reached needs no routine, and the callback runs before this method returns.
    if (duration > 0 && target != volume_self) {
        smooth_volume_change_action =
            CoroutineHandler::Start(Fade(shared_from_this(), duration, target, std::move(callback)));
        return;
    }
    SetVolume(target);
    callback();
}

Routine AudioStream::Fade(Shared stream, float duration, float target, Action callback) {
    const float speed = std::abs(stream->volume_self - target) / duration;
    while (stream->volume_self != target) {
        const float step = speed * (stream->IgnoresPause() ? Time::UnscaledDelta() : Time::Delta());
        // Moves by at most one step and lands exactly on the target, which the != in the loop
        // relies on. From 0.8 to 0.2 in 3 seconds the speed is 0.2, so a frame of 0.05 seconds
        // moves 0.01.
        stream->SetVolume(std::clamp(target, stream->volume_self - step, stream->volume_self + step));
        co_await Wait::NextFrame();
    }
    callback();
}

void AudioStream::SetVolume(float volume) {
    // Kept without limits; only the product with the group's volume is clamped, so a later change
    // of the group starts from the sound's own value.
    volume_self = volume;
    ApplyGroupVolume(container.VolumeMultiplierForStreams());
}

void AudioStream::ApplyGroupVolume(float group_volume) {
    if (src) src->volume = std::clamp(group_volume * volume_self, 0.0f, 1.0f);
}

void AudioStream::SetPitch(float pitch) {
    pitch_self = pitch;
    // A pitch of 1.2 at time scale 0.5 plays at 0.6, unless the sound ignores the pause.
    if (src) src->pitch = container.HandleTimeScale() && !IgnoresPause() ? pitch * Time::Scale() : pitch;
}

void AudioStream::ResetPitch() {
    if (src) src->pitch = pitch_self;
}

void AudioStream::SetMute(bool mute) {
    if (src) src->mute = mute;
}

void AudioStream::SetOutputMixerGroup(std::string mixer_group) {
    if (src) src->mixer_group = std::move(mixer_group);
}

void AudioStream::SetLoops(int repetitions) {
    // A queue repeats by counting passes, so its source must not loop even when it is endless.
    if (src) src->loop = repetitions < 0 && !IsSequence();
    if (IsSequence()) {
        sequence_playing->repeats = repetitions;
    } else if (repetitions < 0) {
        // The clip no longer ends by itself, so nothing should wait to complete it.
        sound_stop_monitor.Stop();
    } else {
        if (repetitions >= 2) {
            LogClip(
                "Set repetitions not supported for started single play. "
                "Try set number of repetitions before Start playback.",
                true);
        }
        StartSoundStopMonitor();
    }
}

int AudioStream::Loops() const {
    // The count goes down as passes finish: a queue of 3 gives 2 during its second pass.
    if (IsSequence()) return sequence_playing->repeats;
    return src && src->loop ? -1 : 0;
}

float AudioStream::GetTimeLeft() const {
    if (IsSequence()) return sequence_playing->length;
    if (!playing || !src || !src->Clip()) return PlayingSound::kEmptyTimeLeft;
    return src->Clip()->Length() / pitch_self - src->Position();
}

std::string AudioStream::GetClipName() const {
    return src && src->Clip() ? src->Clip()->Name() : "";
}

bool AudioStream::IsPlayingClip(const std::string& clip_name, bool searchInWholeSequence) const {
    if (!playing) return false;
    // Without the flag, a queue is matched only by the clip now on the source, which during a
    // pause is still the one before it.
    if (searchInWholeSequence && IsSequence()) {
        return std::ranges::any_of(sequence_playing->clips,
                                   [&](const SoundClip* clip) { return HasName(clip, clip_name); });
    }
    return src && HasName(src->Clip(), clip_name);
}

bool AudioStream::HasCompletionListeners() const {
    return std::ranges::any_of(OnComplete, [](const Action& callback) { return bool(callback); });
}

void AudioStream::LogClip(std::string_view message, bool error) const {
    const std::string source = src ? src->Owner().Name() : "source is missing";
    AudioControllerBase::LogMessage(fmt::format("Audio: {} [{}] {}", source, GetClipName(), message), error);
}

}  // namespace Jov::Audio
