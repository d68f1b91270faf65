/*
 * Plays the two tyre scenes through simulated touches. A call of Act reads the state of the game
 * afresh, picks at most one thing to do and awaits its touches to the end, so progress is kept by
 * the game and not here. Two fields outlast a call: turn_, which varies the gestures, and
 * bursts_tyre_, which is set when a tool is placed and spent at the next use of the compressor.
 */
#include "game/stations/tyres/bolts/wrench.h"
#include "game/stations/tyres/game_manager.h"
#include "game/stations/tyres/hand_pump/pump.h"
#include "tools/playtest/players/players.h"

namespace playtest {
namespace {

using game::ControlPanel;
using game::TireService_2::GameManager;
using game::TireService_2::Manometer;

// In seconds, counted by frames; it ends the hold when the awaited condition never comes.
constexpr float kLongestHold = 12;

// The condition is tested before each wait, so one that already holds gives a press and a release
// with no frame between them.
Routine HoldUntil(Hand& hand, const Collider& button, std::function<bool()> done) {
    hand.Down(OnScreen(button.Owner()));
    for (float held = 0; held < kLongestHold && !done(); held += Time::kFrameSeconds)
        co_await Wait::NextFrame();
    hand.Up();
}

// Takes turns with the ways of doing each thing: tap or drag, screwdriver or wrench. For a sedan
// it first pumps on until the tyre bursts.
class TireServicePlayer final : public Player {
public:
    Routine Act(Hand& hand) override {
        const GameManager& shop = *World::Find<GameManager>();
        const auto* screwdriver = World::Find<game::Screwdriver_2>();
        const auto* remote = World::Find<ControlPanel>();
        if (shop.AwaitedAt()) {
            co_await PlaceTool(hand, shop);
        } else if (screwdriver && screwdriver->ArmedOn()) {
            // Asked before the mere presence of the screwdriver, because the next branch would
            // take this case as well.
            co_await TurnBolt(hand, *screwdriver);
        } else if (screwdriver) {
            co_await PutBoltOnWheel(hand, shop, *screwdriver->Owner().Parent());
        } else if (remote && remote->State() == ControlPanel::ControlState::on) {
            co_await UseRemote(hand, shop, *remote);
        }
    }

private:
    // The counter is raised before the test: the first call sees 1 and drags, a call that sees 2
    // taps.
    Routine Bring(Hand& hand, const Object& thing, Vec2 target) {
        return ++turn_ % 2 ? DragOnto(hand, thing, OnScreen(target)) : TapOn(hand, thing);
    }

    Routine PlaceTool(Hand& hand, const GameManager& shop) {
        co_await Wait::RealSeconds(1);
        // The shop may have stopped waiting for a tool during that second, and the place is
        // dereferenced below.
        if (!shop.AwaitedAt()) co_return;
        bursts_tyre_ = shop.CurrentCar().Owner().Name().starts_with("Car2");
        const Object& tool = *World::ActiveScene().Find(shop.CurrentTool());
        co_await Bring(hand, tool, shop.AwaitedAt()->Position());
    }

    Routine UseRemote(Hand& hand, const GameManager& shop, const ControlPanel& remote) {
        std::function<bool()> done = [&remote] { return remote.State() != ControlPanel::ControlState::on; };
        bool up = shop.IsLifting();
        if (shop.CurrentTool() == "compressor") {
            const Manometer& gauge = *World::Find<Manometer>();
            const bool bursts = std::exchange(bursts_tyre_, false);
            // A reading of 30 means up, held until it passes 50; a reading of 50 or more means
            // down, held until it falls below. For a burst the gauge is ignored and done keeps its
            // first meaning, so the button stays pressed until the remote is no longer on or the
            // time limit is reached.
            up = bursts || gauge.Reading() < 50;
            if (!bursts) done = [&gauge, up] { return up ? gauge.Reading() > 50 : gauge.Reading() < 50; };
        }
        const Routine hold = HoldUntil(hand, up ? remote.UpButton() : remote.DownButton(), done);
        co_await hold;
    }

    Routine PutBoltOnWheel(Hand& hand, const GameManager& shop, const Object& bench) {
        for (const auto& hole : shop.CurrentCar().Bolts()) {
            // A bolt on the bench bears the name of its hole. The first one that is active and not
            // turned off is brought over, and the rest are left to later calls.
            const Object& bolt = *bench.Find(hole->Name());
            if (!bolt.IsActive() || bolt.Require<game::SpriteTouchHandler>().turn_off) continue;
            co_await Wait::RealSeconds(0.5f);
            co_await Bring(hand, bolt, hole->Position());
            co_return;
        }
    }

    Routine TurnBolt(Hand& hand, const game::Screwdriver_2& screwdriver) {
        const auto* wrench = World::Find<game::Whrence>();
        if (!wrench || screwdriver.IsDrilling()) co_return;
        const Handle<Object> bolt = screwdriver.ArmedOn();
        co_await Wait::RealSeconds(0.5f);
        const int way = ++turn_ % 3;
        // Looked up after the pause, so that the touch lands where the screwdriver is by then.
        const auto grip = TouchPoint(screwdriver.Owner());
        // Turns 3, 4 and 5 give the ways 0, 1 and 2: circle the bolt, tap the screwdriver, drag it
        // to the bolt. Without a point to touch on the screwdriver only the circle is left.
        if (way == 0 || !grip) {
            co_await CircleClockwise(hand, bolt->Position());
        } else if (way == 1) {
            co_await hand.Tap(*grip);
        } else {
            hand.Down(*grip);
            co_await hand.Glide(OnScreen(Vec2(bolt->Position())));
            while (screwdriver.IsDrilling()) co_await Wait::NextFrame();
            hand.Up();
        }
    }

    static Routine CircleClockwise(Hand& hand, Vec2 centre) {
        const Vec2 lever{-1.8f, 0.6f};
        hand.Down(OnScreen(centre + lever));
        // The angle grows by 5 a frame from 0 to 155, which spreads the turn over 32 frames.
        for (float turned = 0; turned < 160; turned += 5) {
            co_await Wait::NextFrame();
            hand.Move(OnScreen(centre + Rotated(lever, -turned)));
        }
        hand.Up();
    }

    int turn_ = 0;
    bool bursts_tyre_ = false;
};

class TirePumpPlayer final : public Player {
public:
    Routine Act(Hand& hand) override {
        const game::Pump& pump = *World::Find<game::Pump>();
        if (!pump.On()) co_return;
        if (pump.State() == game::Pump::pumpState::touch) {
            co_await TapOn(hand, pump.Owner());
        } else {
            co_await DragOnto(hand, pump.Owner(), OnScreen(pump.Target()));
        }
    }
};

}  // namespace

void AddTyrePlayers(Players& players) {
    players["TireService"] = std::make_unique<TireServicePlayer>();
    players["TirePump"] = std::make_unique<TirePumpPlayer>();
}

}  // namespace playtest
