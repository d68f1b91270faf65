#include "game/stations/tuning/coach.h"
#include "tools/playtest/players/players.h"

namespace playtest {
namespace {

// Does what the hint hand would show, and nothing else.
class TuningPlayer final : public Player {
public:
    Routine Act(Hand& hand) override {
        const auto move = World::ActiveScene().Find("Coach")->Require<game::Tuning::Coach>().NextMove();
        if (!move) co_return;
        Routine touch =
            move->to ? DragOnto(hand, *move->from, OnScreen(*move->to)) : TapOn(hand, *move->from);
        co_await touch;
    }
};

}  // namespace

void AddTuningPlayer(Players& players) {
    players["Tuning"] = std::make_unique<TuningPlayer>();
}

}  // namespace playtest
