/*
 * Plays the two washing scenes by rubbing, pulling or tapping the tool at hand. The truck's player
 * picks the gesture from the controller's current stage; the car's player rubs the sponge over the
 * foam until the sponge is gone or takes no touches. Both rub through Wash, whose end is reported
 * by a plain function pointer, so that function can capture nothing and reads shared state
 * instead.
 */
#include "game/stations/wash/car_wash_manager.h"
#include "game/stations/wash/wash_controller.h"
#include "tools/playtest/players/habits.h"
#include "tools/playtest/players/players.h"

namespace playtest {
namespace {

using game::WashController;

// Leaves out a tenth of the width, half of it at each side, and keeps the height: kTruck, 9 by 7
// around (1, -1), is rubbed from x -3.05 to 5.05.
Routine Wash(Hand& hand, Rect area, bool (*done)()) {
    constexpr int kRows = 6;
    constexpr Vec2 kInsideTheEdges{0.9f, 1};
    return Scrub(hand, Rect::Around(area.Center(), area.Size() * kInsideTheEdges), kRows, done);
}

class TruckWashPlayer final : public Player {
public:
    Routine Act(Hand& hand) override {
        const Object& tool = WashController::instance->CurrentTool();
        switch (WashController::instance->CurrentStage()) {
            case WashController::kFoamGun: return Spray(hand, tool);
            case WashController::kBlower: return TapBlower(hand, tool);
            default: return PullAcross(hand, tool);
        }
    }

private:
    static constexpr Rect kTruck{{-3.5f, -4.5f}, {5.5f, 2.5f}};  // the gun sprays to the finger's left
    static constexpr float kBesideTheTruck = 5.5f;
    static constexpr float kGlanceSeconds = 0.5f;

    static Routine Spray(Hand& hand, const Object& gun) {
        // A gun that offers no point to touch is replaced by the truck's upper right corner.
        hand.Down(TouchPoint(gun).value_or(OnScreen(kTruck.max)));
        co_await Wash(hand, kTruck,
                      [] { return WashController::instance->CurrentStage() != WashController::kFoamGun; });
    }

    static Routine PullAcross(Hand& hand, const Object& brush) {
        // After the wait the handle can tell whether the brush still exists; the plain reference
        // cannot.
        const Handle<const Object> watched = &brush;
        co_await WatchArrive(watched);
        if (!watched) co_return;
        // Pulls to the opposite side: a brush at x -4 goes to 5.5, one at 3 goes to -5.5.
        co_await DragOnto(hand, brush,
                          OnScreen(Vec2(std::copysign(kBesideTheTruck, -brush.Position().x), 0)));
    }

    static Routine TapBlower(Hand& hand, const Object& blower) {
        const Handle<const Object> watched = &blower;
        co_await WatchArrive(watched);
        if (watched) co_await TapOn(hand, blower);
    }

    // Until the tool rests within reach, or is gone: a blower that starts by itself ends the scene.
    static Routine WatchArrive(Handle<const Object> tool) {
        // Equal positions half a second apart count as rest. A tool that rests where no touch
        // reaches it is watched further, without a time limit.
        while (tool) {
            const Vec3 seen = tool->Position();
            co_await Wait::RealSeconds(kGlanceSeconds);
            if (tool && tool->Position() == seen && TouchPoint(*tool)) co_return;
        }
    }
};

class CarWashPlayer final : public Player {
public:
    Routine Act(Hand& hand) override {
        // Also makes sure that there is a sponge to dereference in the next line.
        if (SpongeIsAway()) co_return;
        const auto grip = TouchPoint(World::Find<game::FloorCloth>()->Owner());
        if (!grip) co_return;
        hand.Down(*grip);
        const auto car = game::CarWash::GameManager::Instance()->CurrentCar();
        co_await Wash(hand, car->FoamSprite().Bounds(), SpongeIsAway);
    }

private:
    static bool SpongeIsAway() {
        const auto* sponge = World::Find<game::FloorCloth>();
        return !sponge || !sponge->TakesTouches();
    }
};

}  // namespace

void AddWashPlayers(Players& players) {
    players["WashCar"] = std::make_unique<TruckWashPlayer>();
    players["CarWash"] = std::make_unique<CarWashPlayer>();
}

}  // namespace playtest
