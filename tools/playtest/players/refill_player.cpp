/*
 * Plays the refuelling scene from the flap to the payment. Act keeps no record of its progress: it
 * tests the stages in their order and does the first that the scene shows, so it can go on after
 * being cut off. Payment is either in cash, through the shared checkout habit, or by card at the
 * terminal.
 */
#include "game/stations/refuel/game_manager.h"
#include "game/stations/refuel/tank_close_up.h"
#include "game/stations/refuel/terminal_guide.h"
#include "tools/playtest/players/checkout.h"
#include "tools/playtest/players/players.h"

namespace playtest {
namespace {

using namespace game;

constexpr float kTwistRadius = 1.8f;
constexpr int kTwistStepDegrees = 6;
constexpr float kPumpingSeconds = 2;

// Only for paths that the active scene is sure to hold, since a missing one has no answer.
const Object& At(const std::string& path) {
    return *World::ActiveScene().Find(path);
}

// One clockwise turn, from the top.
Routine TwistCap(Hand& hand, Vec2 center) {
    hand.Down(OnScreen(center + Vec2(0, kTwistRadius)));
    // 360 degrees in steps of 6 make 60 moves, from 0 to 354. The wait before each one gives it a
    // frame of its own.
    for (int turned = 0; turned < 360; turned += kTwistStepDegrees) {
        co_await Wait::NextFrame();
        hand.Move(OnScreen(center + Rotated({0, kTwistRadius}, static_cast<float>(-turned))));
    }
    hand.Up();
}

Routine PayByCard(Hand& hand) {
    const Object& card = At("Terminal/Card");
    // While the card is active it still has to go to the reader; after that the guide names the
    // keys one by one.
    if (card.IsActive()) {
        co_await DragOnto(hand, card, OnScreen(At("Terminal/Reader/Mark")));
    } else if (const Object* key = World::Find<TerminalGuide>()->NextKey()) {
        co_await TapOn(hand, *key);
    }
}

class RefillPlayer final : public Player {
public:
    Routine Act(Hand& hand) override {
        const Refill::Car& car = Refill::GameManager::Instance()->CurrentCar();
        const Object& flap = *car.Cap().Find("ClosedFlap");
        // Looked up at every stage, like the flap, so both must exist even while another stage is
        // played.
        const Object& start_key = At("PumpPanel/Panel/Start");

        if (flap.IsActive()) {
            co_await TapOn(hand, flap);
        } else if (const auto* cap = World::Find<RotationCup>()) {
            co_await TwistCap(hand, cap->Owner().Position());
        } else if (const auto* pistol = World::Find<Refill::PistolController>()) {
            co_await DragOnto(hand, pistol->Owner(), OnScreen(*car.Tank));
        } else if (const auto point = TouchPoint(start_key)) {
            co_await hand.Hold(*point, kPumpingSeconds);
        } else if (IsCheckoutOpen()) {
            co_await PayAtCheckout(hand);
        } else if (World::Find<TerminalManager>()) {
            co_await PayByCard(hand);
        }
    }
};

}  // namespace

void AddRefillPlayer(Players& players) {
    players["Refill"] = std::make_unique<RefillPlayer>();
}

}  // namespace playtest
