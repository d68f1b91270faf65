/*
 * Gathers the settings of a play request and, in Start(), turns them into a sound on a stream of a
 * group. Before that the setters store their values in the request; while its sound plays, some
 * pass the value on to the sound and the others refuse. Start() checks the clips, the scene gate
 * and the group, then either takes over a sound that already plays or has a stream play the
 * request.
 */
#include "framework/audio/audio_handler.h"

#include "framework/audio/audio_controller_base.h"
#include "framework/audio/audio_stream.h"

namespace Jov::Audio {

AudioHandler& AudioHandler::Volume(float value) {
    if (playingSound.IsPlaying()) {
        playingSound.Volume(value);
    } else {
        volume = value < 0 ? 1 : value;
    }
    return *this;
}

AudioHandler& AudioHandler::Pitch(float value) {
    if (playingSound.IsPlaying()) {
        playingSound.Pitch(value);
    } else {
        pitch = value;
    }
    return *this;
}

AudioHandler& AudioHandler::Loop(bool value) {
    if (playingSound.IsPlaying()) {
        playingSound.Loop(value);
    } else {
        loop = value;
        // A single clip is played by loop and a queue by repeats, so the two must agree: true
        // gives -1, endless passes, and false gives 0, one pass.
        repeats = value ? -1 : 0;
    }
    return *this;
}

AudioHandler& AudioHandler::MixerGroup(std::string value) {
    if (playingSound.IsPlaying()) {
        playingSound.MixerGroup(std::move(value));
    } else {
        mixer_group = std::move(value);
    }
    return *this;
}

AudioHandler& AudioHandler::OnComplete(Action callback) {
    if (playingSound.IsPlaying()) {
        playingSound.OnComplete(std::move(callback));
    } else if (callback) {
        complete_action.push_back(std::move(callback));
    }
    return *this;
}

bool AudioHandler::MayChange(const char* item) const {
    if (!playingSound.IsPlaying()) return true;
    AudioControllerBase::LogMessage(fmt::format("Can't be changed {} after start", item), true);
    return false;
}

AudioHandler& AudioHandler::Group(int index) {
    if (MayChange("Group")) stream_group_id = index;
    return *this;
}

AudioHandler& AudioHandler::AllowDuplicate(bool value) {
    if (MayChange("AllowDuplicate")) duplicates_allowed = value;
    return *this;
}

AudioHandler& AudioHandler::IgnorePause(bool value) {
    if (MayChange("Ignore Pause")) ignore_pause = value;
    return *this;
}

AudioHandler& AudioHandler::Intervals(std::vector<float> values) {
    if (MayChange("Intervals")) intervals = std::move(values);
    return *this;
}

AudioHandler& AudioHandler::AddIntervals(const std::vector<float>& values) {
    if (values.empty() || !MayChange("Intervals")) return *this;
    if (intervals.empty()) return Intervals(values);
    // Adds pairwise over the shorter list: {0, 1} plus {0.5, 0.5, 2} gives {0.5, 1.5}.
    for (std::size_t i = 0; i < std::min(intervals.size(), values.size()); ++i) intervals[i] += values[i];
    return *this;
}

PlayingSound AudioHandler::Start(SoundSource* custom_src) {
    // A lone null clip counts as nothing to play, but a queue may hold nulls, which its stream
    // passes over.
    if (audio_clips.empty() || (IsSingleClip() && !audio_clips.front())) {
        playingSound = PlayingSound::Empty;
        for (const Action& callback : complete_action) playingSound.OnComplete(callback);
        return playingSound;
    }
    // The request keeps its callbacks here, so it can be started again once the gate is open.
    if (!AudioControllerBase::IsValidPlay()) return PlayingSound::Empty;
    AudioStreamContainer* group = AudioControllerBase::GetGroup(stream_group_id);
    if (!group) return PlayingSound::Empty;

    // Only the first clip's name is looked for, for a queue as well.
    if (!duplicates_allowed && audio_clips.front()) {
        const PlayingSound running = group->GetPlaying(audio_clips.front()->Name());
        if (running.IsPlaying()) return playingSound = TakeOver(running);
    }

    group->OnPrepareNewSound();
    AudioStream& stream = custom_src ? AudioStream::Create(*custom_src, *group) : group->GetEmpty();
    playingSound = stream.Play(*this, IsSingleClip());
    // The stream holds its own copy by now; if these stayed, a second Start() would attach them to
    // the next sound too.
    complete_action.clear();
    return playingSound;
}

bool AudioHandler::IsSingleClip() const {
    // An endless single clip (repeats -1) still counts, because its source can loop it. One clip
    // with an interval does not, since the pause needs the queue routine.
    return audio_clips.size() == 1 && repeats <= 1 && intervals.empty();
}

PlayingSound AudioHandler::TakeOver(const PlayingSound& running) const {
    for (const Action& callback : complete_action) running.OnComplete(callback);
    running.Volume(volume).Pitch(pitch).MixerGroup(mixer_group);
    // The kind of the running sound decides, not that of this request: a queue takes a number of
    // passes, a single clip a loop flag.
    return running.IsSequence() ? running.Loops(repeats) : running.Loop(loop);
}

}  // namespace Jov::Audio
