#include "game/stations/tuning/coach.h"
#include "game/stations/tuning/game_manager.h"
#include "tools/playtest/players/players.h"

namespace playtest {
namespace {

using namespace game::Tuning;

// The finger's way over the car, from the car's origin; the paint lands above and to the left of it.
constexpr std::array kStrokeHeights{-0.7f, 0.8f, 2.2f, 3.6f, 4.6f};
constexpr float kStrokeLeft = -3, kStrokeRight = 7.4f;

// Does what the hint finger would show.
class TuningPlayer final : public Player {
public:
    Routine Act(Hand& hand) override {
        const Scene& scene = World::ActiveScene();
        const auto move = scene.Find("Coach")->Require<Coach>().NextMove();
        if (!move) co_return;

        const Object& car = scene.Find("Director")->Require<GameManager>().CurrentCar().Owner();
        Routine touch = move->from->Get<SprayTuning>() ? Spray(hand, *move->from, car.Position())
                        : move->from == move->to       ? TapOn(hand, *move->from)
                                                       : DragOnto(hand, *move->from, OnScreen(*move->to));
        co_await touch;
    }

private:
    // One stroke there and back, each time at another height.
    Routine Spray(Hand& hand, const Object& can, Vec2 car) {
        const auto grip = TouchPoint(can);
        if (!grip) co_return;
        const float height = kStrokeHeights[strokes_++ % kStrokeHeights.size()];
        hand.Down(*grip);
        for (const float x : {kStrokeRight, kStrokeLeft}) {
            Routine glide = hand.Glide(OnScreen(car + Vec2(x, height)));
            co_await glide;
        }
        hand.Up();
    }

    std::size_t strokes_ = 0;
};

}  // namespace

void AddTuningPlayer(Players& players) {
    players["Tuning"] = std::make_unique<TuningPlayer>();
}

}  // namespace playtest
