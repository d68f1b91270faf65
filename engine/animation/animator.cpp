/*
 * Runs a small state machine over named clips. Play, triggers, flags and `next` all end in
 * SwitchTo, which only notes the wanted clip; the change on the objects comes in Advance, which
 * AdvanceAll calls for the animators on the roster. So current_ is what was asked for and shown_
 * is what the objects still carry, and the two differ between a switch and the next step. An empty
 * clip name stands for none, and switching to it restores the objects at once.
 */
#include "engine/animation/animator.h"

#include "engine/animation/clip.h"
#include "engine/core/errors.h"
#include "engine/core/roster.h"
#include "engine/scene/schema.h"

namespace engine {
namespace {

constexpr const char* kOnlyClip = "clip";

// Finds an entry or throws ArgumentException; `kind` serves both as the word in the message and as
// the argument's name.
template <class Map>
auto& Named(Map& map, const std::string& name, const std::string& kind) {
    const auto found = map.find(name);
    if (found == map.end())
        throw ArgumentException("The animator has no " + kind + " " + Log::Quoted(name) + ".", kind);
    return found->second;
}

}  // namespace

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Describe(Schema& schema) {
    schema.Optional("clip", authored_.clip);
    schema.Optional("clips", authored_.clips);
    schema.Optional("start", authored_.start);
    schema.Optional("autoplay", autoplay_);
    schema.Optional("triggers", authored_.triggers);
    schema.Optional("bools", authored_.bools);
    schema.Optional("next", authored_.next);
    schema.Optional("speed", speed, kTimesAsFast);
    schema.Optional("offset", offset_, kSeconds);
    schema.Optional("unscaled", unscaled);
    schema.Optional("keep_state", keep_state);
    schema.Operation("Play", this, &Animator::Play);
    schema.Operation("Play", this, &Animator::PlayDefault);
    schema.Operation("Stop", this, &Animator::Stop);
    schema.Operation("SetTrigger", this, &Animator::SetTrigger);
}

void Animator::OnLoaded() {
    // Moved out, so that the written values are freed once they have been turned into clips and
    // names.
    const Authored authored = std::exchange(authored_, {});
    if (!authored.clip.IsNull()) {
        clips_.emplace(kOnlyClip, std::make_unique<Clip>(authored.clip, Owner()));
        default_ = kOnlyClip;
    }
    for (const auto& [name, clip] : authored.clips.Members()) {
        clips_.emplace(name.Text(), std::make_unique<Clip>(clip, Owner()));
    }
    // The clips must all be built by now, as ClipName looks each name up among them.
    if (!authored.start.IsNull()) default_ = ClipName(authored.start);
    for (const auto& [name, clip] : authored.triggers.Members()) triggers_[name.Text()] = ClipName(clip);
    for (const auto& [clip, next] : authored.next.Members()) next_[ClipName(clip)] = ClipName(next);
    for (const auto& [name, flag] : authored.bools.Members()) {
        flag.AllowOnly({"set", "cleared"});
        const Value* cleared = flag.Find("cleared");
        flags_[name.Text()] = {ClipName(flag.At("set")), cleared ? ClipName(*cleared) : ""};
    }
    StartOver();
}

std::string Animator::ClipName(const Value& name) const {
    if (name.Text() == "none") return "";
    if (!clips_.contains(name.Text())) name.Fail("unknown clip " + Log::Quoted(name.Text()));
    return name.Text();
}

void Animator::OnEnable() {
    Roster<Animator>::Join(*this);
}

void Animator::OnDisable() {
    Roster<Animator>::Leave(*this);
    // Disabling the component alone leaves its object active, and so keeps the clip, its time and
    // the flags.
    if (!Owner().IsActive() && !keep_state) StartOver();
}

void Animator::Play(const std::string& clip) {
    Named(clips_, clip, "clip");
    SwitchTo(clip);
}

void Animator::PlayDefault() {
    SwitchTo(default_);
}

void Animator::Stop() {
    SwitchTo("");
}

void Animator::StopClip(const std::string& clip) {
    if (current_ == clip) Stop();
}

void Animator::SetTrigger(const std::string& trigger) {
    SwitchTo(Named(triggers_, trigger, "trigger"));
}

void Animator::SetBool(const std::string& flag, bool value) {
    Flag& named = Named(flags_, flag, "bool");
    // Setting a flag to the value it already has does not restart its clip.
    if (std::exchange(named.value, value) != value) SwitchTo(value ? named.when_set : named.when_cleared);
}

// The old clip stays on show until the new one takes over, so that no frame is drawn between them.
void Animator::SwitchTo(const std::string& clip) {
    current_ = clip;
    time_ = 0;
    fresh_ = true;
    over_ = false;
    // Lets Advance notice a switch made by a key or a call, even one to the same clip, which
    // comparing names would miss.
    ++switches_;
    if (clip.empty() && shown_) std::exchange(shown_, nullptr)->Restore();
}

void Animator::StartOver() {
    Stop();
    for (auto& [name, flag] : flags_) flag.value = false;
    if (autoplay_) PlayDefault();
    // Set last, because SwitchTo puts the time back to 0. With an offset of 1.5 the first step
    // starts there, and calls keyed clearly earlier are passed over.
    time_ = offset_;
}

void Animator::AdvanceAll() {
    // Walks a copy, since a clip's calls may enable or disable animators and so change the roster.
    for (Animator* animator : std::vector(Roster<Animator>::All())) {
        if (!animator->IsRunning() || !animator->IsPlaying()) continue;
        const float delta = animator->unscaled ? Time::UnscaledDelta() : Time::Delta();
        // A negative speed counts as 0: the clip stands still and never runs backwards.
        animator->Advance(delta * std::max(animator->speed, 0.0f));
    }
}

void Animator::Advance(float seconds) {
    Clip& clip = *clips_.at(current_);
    double from = time_;
    if (std::exchange(fresh_, false)) {
        // The old clip must give its values back before the new one remembers them, or the old
        // clip's pose would become the new one's starting values. This holds for a clip that
        // restarts, too.
        if (shown_) shown_->Restore();
        shown_ = &clip;
        clip.Remember();
        // CallsBetween moves both ends later by one tolerance and leaves out the start. From 0,
        // one tolerance less would give exactly 0 and miss a call at 0; two give a start just
        // below it.
        from -= 2 * Time::kTolerance;  // takes in the calls at the very start
    }
    time_ += seconds;
    // Set before the keys and calls run, because a switch made by one of them clears it again.
    over_ = clip.IsOverAt(time_);

    // A key or a call may switch the clip or hide the object.
    const int switches = switches_;
    const std::vector<Action> calls = clip.CallsBetween(from, time_);
    clip.Show(time_);
    for (const Action& call : calls) {
        // Once something has switched the clip, the remaining calls of the old one are dropped.
        if (switches_ == switches) call.CallGuarded();
    }
    // Without an entry in `next` the last pose stays on show; an entry of "none" switches to the
    // empty name, which restores the objects.
    if (over_ && switches_ == switches && next_.contains(current_)) SwitchTo(next_.at(current_));
}

}  // namespace engine
