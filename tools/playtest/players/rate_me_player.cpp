#include "framework/tools/rating/rate_me_widgets.h"
#include "tools/playtest/players/players.h"

namespace playtest {
namespace {

// Closes the dialog. It keeps off the stars, which would open the store.
class RateMePlayer final : public Player {
public:
    Routine Act(Hand& hand) override {
        if (const auto* close = World::Find<RateMePlugin::CloseButton>())
            co_await TapOn(hand, close->Owner());
    }
};

}  // namespace

void AddRateMePlayer(Players& players) {
    players["RateMeScene"] = std::make_unique<RateMePlayer>();
}

}  // namespace playtest
