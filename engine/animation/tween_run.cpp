/*
 * Moves the playing tweens on by one frame for each call of AdvanceAll and tells their listeners
 * what happened. A run turns its elapsed time into a cycle and an eased progress, hands that to
 * its Motion and raises notices around it. A sequence is a run whose Motion holds other runs and
 * drives them on its own clock. PlayTo moves a run with notices, SkipTo without them. Both begin
 * the run first, because no time can be split into cycles before its length is measured.
 */
#include "engine/animation/tween_run.h"

#include <algorithm>
#include <ranges>

#include "engine/core/errors.h"
#include "engine/core/time.h"

namespace engine {
namespace {

// A static inside the function exists from the first call on, whichever initialiser makes that
// call.
std::vector<std::shared_ptr<TweenRun>>& Playing() {
    static std::vector<std::shared_ptr<TweenRun>> playing;
    return playing;
}

}  // namespace

// Lays its steps out on one line of time. Going back, in a loop, runs no callbacks.
class SequenceMotion final : public Motion {
public:
    void Add(std::shared_ptr<TweenRun> run, bool beside_last) {
        steps_.push_back({std::move(run), beside_last});
    }

    // The way of a sequence is its time.
    float Begin() override {
        double group_start = 0;
        seconds_ = 0;
        // Steps of 2 s, then 3 s beside it with a delay of 1, then a third not beside: they start
        // at 0, 1 and 4, since a new group waits for the longest end so far. Everything is
        // computed from zero, so a second call gives the same layout.
        for (Step& step : steps_) {
            if (!step.beside_last) group_start = seconds_;
            step.run->Measure();
            step.start = group_start + step.run->settings.delay;
            seconds_ = std::max(seconds_, step.start + step.run->TotalSeconds());
        }
        return static_cast<float>(seconds_);
    }

    void Show(float progress) override {
        if (progress * seconds_ < time_) return GoBack(progress * seconds_);
        time_ = progress * seconds_;
        // By index: a callback may add a step.
        for (std::size_t i = 0; i < steps_.size() && owner->IsAlive(); ++i) {
            if (IsDue(steps_[i])) steps_[i].run->PlayTo(time_ - steps_[i].start);
        }
    }

    void Skip(float progress) override {
        if (progress * seconds_ < time_) return GoBack(progress * seconds_);
        time_ = progress * seconds_;
        for (const Step& step : steps_) {
            if (IsDue(step)) step.run->SkipTo(time_ - step.start);
        }
    }

    void Rewind() override { GoBack(0); }

    void Pause() override {
        // Walks a copy, since a listener may add a step and move the storage. The notice is raised
        // directly, so a step's own paused_ stays as it was.
        for (const Step& step : std::vector(steps_)) {
            if (step.run->begun_ && IsDue(step)) step.run->Raise(TweenRun::Notice::Pause);
        }
    }

    bool IsOrphaned() const override {
        // A step that has played to its end no longer needs its target, so losing that target does
        // not end the sequence.
        return std::ranges::any_of(
            steps_, [](const Step& step) { return !step.run->at_end_ && step.run->IsOrphaned(); });
    }

    const TweenRun* owner = nullptr;

private:
    struct Step {
        std::shared_ptr<TweenRun> run;
        bool beside_last;
        double start = 0;
    };

    bool IsDue(const Step& step) const {
        return step.start <= time_ + Time::kTolerance && !step.run->at_end_ && step.run->IsAlive();
    }

    void GoBack(double time) {
        // Last step first: where two steps change the same thing, the earlier one writes last and
        // its value stands.
        for (auto step = steps_.rbegin(); step != steps_.rend(); ++step) {
            TweenRun& run = *step->run;
            // Going from 4 back to 1 with steps over 0 to 2 and 2 to 5 crosses both: the second is
            // put to its start, the first to 1. Going back to 3 instead leaves the first at its
            // end.
            const bool is_crossed =
                step->start <= time_ + Time::kTolerance && time <= step->start + run.TotalSeconds();
            if (!is_crossed) continue;
            if (run.begun_ && run.IsAlive()) run.SkipTo(std::max(0.0, time - step->start));
            // After SkipTo, which may have set it. Cleared, the step is due again when time moves
            // forward; begun_ stays, so its start value is not read anew.
            run.at_end_ = false;
            if (time <= step->start) run.cycle_ = 0;
        }
        time_ = time;
    }

    std::vector<Step> steps_;
    double seconds_ = 0;
    double time_ = 0;
};

std::unique_ptr<Motion> MakeSequenceMotion() {
    return std::make_unique<SequenceMotion>();
}

std::shared_ptr<TweenRun> TweenRun::Start(const Tracked* target, std::unique_ptr<Motion> motion,
                                          float seconds) {
    // A run started from a callback joins the new list, not the one AdvanceAll is walking, so it
    // first moves in the next call.
    return Playing().emplace_back(std::make_shared<TweenRun>(target, std::move(motion), seconds));
}

std::vector<std::shared_ptr<TweenRun>> TweenRun::All() {
    auto all = Playing();
    std::erase_if(all, [](const auto& run) { return run->nested_ || !run->IsAlive(); });
    return all;
}

void TweenRun::AdvanceAll() {
    // Letting go of a tween's callbacks may make or kill other tweens, so the old list outlives the swap.
    const auto before = std::exchange(Playing(), All());
    for (const auto& run : before) {
        // Checked again here, as an earlier run's callback may have killed, paused or adopted this
        // one during the same pass.
        if (run->nested_ || run->paused_ || !run->IsAlive()) continue;
        try {
            run->Advance();
        } catch (const std::exception& error) {
            LogEscapedException(error);
            run->Kill();
        }
    }
}

TweenRun::TweenRun(const Tracked* target, std::unique_ptr<Motion> motion, float seconds)
    : settings{seconds},
      target_(target),
      target_life_(target ? target->Life() : Lifetime{}),
      motion_(std::move(motion)) {}

void TweenRun::Listen(Notice notice, Action action) {
    listeners_.push_back({notice, std::move(action)});
}

void TweenRun::Adopt(const std::shared_ptr<TweenRun>& step, bool beside_last) {
    auto* sequence = dynamic_cast<SequenceMotion*>(motion_.get());
    if (!sequence) throw ArgumentException("Only a sequence takes steps.");
    if (!step) return;
    if (step->IsEndless()) throw ArgumentException("A step of a sequence cannot be endless.");
    // From here on AdvanceAll passes the step over and drops it from its list, so the sequence
    // alone moves it.
    step->nested_ = true;
    sequence->owner = this;
    sequence->Add(step, beside_last);
}

void TweenRun::SetPaused(bool paused) {
    // Only the change from running to paused is told; resuming, or pausing twice, raises nothing.
    if (std::exchange(paused_, paused) || !paused) return;
    motion_->Pause();
    Raise(Notice::Pause);
}

void TweenRun::Complete() {
    if (IsEndless() || nested_ || at_end_) return;
    // Measures the length that TotalSeconds needs. Any delay still left is ignored, and listeners
    // hear just one CycleEnd and Complete, however many cycles were left.
    if (!begun_) Begin();
    SkipTo(TotalSeconds());
    Finish();
}

bool TweenRun::IsOrphaned() const {
    // With a target, its life alone decides; without one, the motion or any single listener can
    // orphan the run.
    if (target_) return target_life_.IsOver();
    return motion_->IsOrphaned() || std::ranges::any_of(listeners_, [](const Listener& listener) {
               return listener.action.IsOrphaned();
           });
}

double TweenRun::TotalSeconds() const {
    return cycle_seconds_ * settings.cycles;
}

int TweenRun::CyclesDoneAt(double time) const {
    // An endless tween without length makes one cycle a frame.
    if (cycle_seconds_ < Time::kTolerance) return IsEndless() ? cycle_ + 1 : settings.cycles;
    // With cycles of 0.5 s, a time of 1.2 gives 2. The tolerance keeps a rounding error from
    // leaving a cycle one frame short.
    const int done = static_cast<int>((time + Time::kTolerance) / cycle_seconds_);
    return IsEndless() ? done : std::min(done, settings.cycles);
}

float TweenRun::ProgressAt(int cycle, double time) const {
    // For cycle 1 of 2 s at time 3, left is 1 and part 0.5. At the end part is exactly 1, which
    // also avoids dividing by a length of zero.
    const double left = (cycle + 1) * cycle_seconds_ - time;
    const double part = left <= Time::kTolerance ? 1 : 1 - left / cycle_seconds_;
    // Odd cycles run the same eased curve from its end to its start: a part of 0.25 becomes 0.75
    // before easing.
    const bool is_backwards = settings.loop_type == LoopType::Yoyo && cycle % 2 == 1;
    return Eased(settings.ease, static_cast<float>(is_backwards ? 1 - part : part));
}

void TweenRun::Measure() {
    const float seconds = std::max(settings.seconds, 0.0f);
    cycle_seconds_ = seconds;
    if (dynamic_cast<SequenceMotion*>(motion_.get())) {
        cycle_seconds_ = motion_->Begin();
    } else if (settings.speed_based && seconds > 0) {
        // Here the setting is a speed: a way of 10 at 4 a second takes 2.5 s.
        cycle_seconds_ = motion_->Begin() / seconds;
    }
}

void TweenRun::Begin() {
    begun_ = true;
    // A step was measured when its sequence laid out the starts; a new length now would no longer
    // fit them.
    if (!nested_) Measure();
    motion_->Begin();
}

void TweenRun::Advance() {
    const float delta = settings.unscaled ? Time::UnscaledDelta() : Time::Delta();
    // While time stands still not even Update is raised.
    if (delta <= 0) return;
    elapsed_ += delta;
    if (elapsed_ + Time::kTolerance >= settings.delay) PlayTo(std::max(0.0, elapsed_ - settings.delay));
}

// Any callback may kill or complete the tween, hence the checks between the steps.
void TweenRun::PlayTo(double time) {
    if (!begun_) {
        Begin();
        Raise(Notice::Start);
    }
    // After Begin, since the count divides by the measured length.
    const int done = CyclesDoneAt(time);
    const bool is_last = done == settings.cycles;
    // A long frame may end several cycles: with 3 cycles of 0.5 s, time 1.1 shows the ends at 0.5
    // and 1.0 in turn, then 1.1 below. The last cycle is left out, because Finish raises its
    // CycleEnd.
    while (cycle_ < (is_last ? done - 1 : done) && !over_) {
        Show((cycle_ + 1) * cycle_seconds_);
        ++cycle_;
        // A yoyo turns round where it is; other loops must be put back so that a sequence's steps
        // can play again.
        if (settings.loop_type != LoopType::Yoyo && !over_) motion_->Rewind();
        Raise(Notice::CycleEnd);
    }
    Show(time);
    Raise(Notice::Update);
    if (is_last) Finish();
}

void TweenRun::SkipTo(double time) {
    if (!begun_) Begin();
    const int done = CyclesDoneAt(time);
    at_end_ = done == settings.cycles;
    // At the end it stays on the last cycle, where the progress is that of a finished cycle: 3
    // cycles done leave cycle_ at 2.
    cycle_ = at_end_ ? done - 1 : done;
    motion_->Skip(ProgressAt(cycle_, time));
}

void TweenRun::Show(double time) {
    if (over_) return;
    const int passed = motion_->WaypointsPassed();
    motion_->Show(ProgressAt(cycle_, time));
    // One notice for each waypoint crossed in this frame, in either direction.
    for (int count = std::abs(motion_->WaypointsPassed() - passed); count > 0; --count)
        Raise(Notice::Waypoint);
}

void TweenRun::Finish() {
    at_end_ = true;  // first, so that a listener's Complete does not finish it again
    Raise(Notice::CycleEnd);
    if (over_) return;
    // A step is not over, just at its end, so that its sequence can go back and play it again.
    over_ = !nested_;
    Raise(Notice::Complete);
}

void TweenRun::Raise(Notice notice) {
    // By index and by copy: a listener may add another.
    for (std::size_t i = 0; i < listeners_.size(); ++i) {
        // Complete is raised with over_ already set, so it must pass; a kill silences the other
        // notices, even midway through the listeners.
        if (over_ && notice != Notice::Complete) return;
        if (listeners_[i].notice == notice) Action(listeners_[i].action).CallGuarded();
    }
}

}  // namespace engine
