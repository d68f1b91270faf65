#pragma once

#include "tools/playtest/player.h"
#include "tools/playtest/scribbler.h"

namespace playtest {

// Keeps the active scene's player at work.
class Autoplay {
public:
    // With a seed, bursts of random touches interrupt the player.
    explicit Autoplay(Hand& hand, std::optional<std::uint64_t> mash_seed = {});
    ~Autoplay();

    void BeforeFrame();
    // Drops what the player was doing and lifts its fingers.
    void Interrupt();

private:
    bool Mash();

    Hand& hand_;
    Players players_ = MakePlayers();
    std::vector<RoutineHandle> acts_;
    Handle<Scene> scene_;
    double next_act_ = 0;

    std::optional<Scribbler> scribbler_;
    Dice dice_;
    double burst_start_ = 0;
    double burst_end_ = 0;
    bool mashing_ = false;
};

}  // namespace playtest
