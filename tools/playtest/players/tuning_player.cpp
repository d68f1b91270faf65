#include "game/stations/tuning/coach.h"
#include "tools/playtest/players/habits.h"
#include "tools/playtest/players/players.h"

namespace playtest {
namespace {

// Does what the hint hand would show, and nothing else.
class TuningPlayer final : public Player {
public:
    Routine Act(Hand& hand) override { return Follow(hand, *World::Find<game::Tuning::Coach>()); }
};

}  // namespace

void AddTuningPlayer(Players& players) {
    players["Tuning"] = std::make_unique<TuningPlayer>();
}

}  // namespace playtest
