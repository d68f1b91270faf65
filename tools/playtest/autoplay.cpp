/*
 * Runs the active scene's player one act at a time, driven by a call before each frame. A new
 * scene, a finished act and either end of a random burst all go through Interrupt, which stops the
 * act, lifts the fingers and sets the earliest time for the next one.
 */
#include "tools/playtest/autoplay.h"

#include "engine/core/routine_runner.h"

namespace playtest {
namespace {

constexpr double kFirstLookSeconds = 1;
constexpr double kPauseSeconds = 0.35;

}  // namespace

Autoplay::Autoplay(Hand& hand, std::optional<std::uint64_t> mash_seed)
    : hand_(hand), dice_(mash_seed.value_or(0)) {
    if (mash_seed)
        scribbler_.emplace(hand, ~*mash_seed, std::vector<std::string>{kWayOutTag, kConfirmQuitTag});
}

Autoplay::~Autoplay() {
    for (const RoutineHandle& act : acts_) act.Stop();
}

void Autoplay::Interrupt() {
    for (const RoutineHandle& act : std::exchange(acts_, {})) act.Stop();
    hand_.LiftAll();
    next_act_ = Time::UnscaledNow() + kPauseSeconds;
}

void Autoplay::BeforeFrame() {
    if (scene_ != &World::ActiveScene()) {
        scene_ = &World::ActiveScene();
        Interrupt();
        // Must come after Interrupt, which sets a shorter wait.
        next_act_ = Time::UnscaledNow() + kFirstLookSeconds;
    }
    if (Mash()) return;
    if (!acts_.empty()) {
        if (!acts_.back().IsRunning()) Interrupt();
        return;
    }
    const auto player = players_.find(scene_->Name());
    if (player != players_.end() && Time::UnscaledNow() >= next_act_) {
        RoutineRunner::Start(player->second->Act(hand_), acts_);
    }
}

// True while a burst lasts.
bool Autoplay::Mash() {
    if (!scribbler_) return false;
    const double now = Time::UnscaledNow();
    if (now >= burst_end_) {
        burst_start_ = now + dice_.Range(0.5f, 9.0f);
        burst_end_ = burst_start_ + dice_.Range(0.3f, 3.0f);
    }
    const bool burst = now >= burst_start_;
    // A new burst starts at least half a second after the last one ended, so both edges show here:
    // the first drops the player's act, the second lifts the scribbler's fingers.
    if (std::exchange(mashing_, burst) != burst) Interrupt();
    if (burst) scribbler_->Scribble();
    return burst;
}

}  // namespace playtest
