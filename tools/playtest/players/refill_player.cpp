#include "game/stations/refuel/game_manager.h"
#include "game/stations/refuel/tank_close_up.h"
#include "tools/playtest/players/checkout.h"
#include "tools/playtest/players/players.h"

namespace playtest {
namespace {

using namespace game;

constexpr float kTwistRadius = 1.8f;
constexpr int kTwistStepDegrees = 6;
constexpr float kPumpingSeconds = 2;

const Object& At(const std::string& path) {
    return *World::ActiveScene().Find(path);
}

// One clockwise turn, from the top.
Routine TwistCap(Hand& hand, Vec2 center) {
    hand.Down(OnScreen(center + Vec2(0, kTwistRadius)));
    for (int turned = 0; turned < 360; turned += kTwistStepDegrees) {
        co_await Wait::NextFrame();
        hand.Move(OnScreen(center + Rotated({0, kTwistRadius}, static_cast<float>(-turned))));
    }
    hand.Up();
}

// The next key on the way from what the display shows to the price.
std::string NextKey(const std::string& shown, const std::string& price_line) {
    const std::string price = price_line.substr(price_line.find(' ') + 1);
    const std::string typed = shown == price_line ? "" : shown;
    if (typed == price) return "Pay";
    return price.starts_with(typed) ? "Key" + price.substr(typed.size(), 1) : "Clear";
}

Routine PayByCard(Hand& hand) {
    const Object& card = At("Terminal/Card");
    if (card.IsActive()) return DragOnto(hand, card, OnScreen(At("Terminal/Reader/Mark")));
    const Object& keypad = At("Terminal/Machine/Face");
    const std::string& price_line = At("Terminal").Require<TerminalManager>().DisplayTask().text;
    return TapOn(hand, *keypad.Find(NextKey(keypad.Find("Digits")->Require<UiText>().text, price_line)));
}

class RefillPlayer final : public Player {
public:
    Routine Act(Hand& hand) override {
        const Refill::Car& car = Refill::GameManager::Instance()->CurrentCar();
        const Object& flap = *car.Cap().Find("ClosedFlap");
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
