#include "game/stations/workshop/broken_motor_manager.h"
#include "game/stations/workshop/cogwheel_guide.h"
#include "tools/playtest/players/players.h"

namespace playtest {
namespace {

using namespace game;

// Only what belongs to the screen in view is active, so each step finds work on one screen at most.
class WorkshopPlayer final : public Player {
public:
    Routine Act(Hand& hand) override {
        co_await PressFixButton(hand);
        co_await PlaceCogwheel(hand);
        co_await TurnWire(hand);
        co_await ExchangePart(hand);
        co_await PourBottle(hand);
    }

private:
    static Routine PressFixButton(Hand& hand) {
        const auto buttons = World::FindAllByTag("FixButton");
        if (!buttons.empty()) co_await TapOn(hand, *buttons.front());
    }

    static Routine PlaceCogwheel(Hand& hand) {
        if (!World::Find<Workshop::CogwheelManager>()) co_return;
        const auto move = World::Find<Workshop::CogwheelGuide>(true)->NextMove();
        if (move.cogwheel) {
            co_await DragOnto(hand, *move.cogwheel, OnScreen(*move.axis));
        } else if (move.axis) {
            co_await TapOn(hand, *move.axis);
        }
    }

    static Routine TurnWire(Hand& hand) {
        const auto tiles = World::FindAll<PipingInfo>();
        const auto wrong = std::ranges::find(tiles, false, &PipingInfo::RightPosition);
        if (wrong != tiles.end()) co_await TapOn(hand, (*wrong)->Owner());
    }

    static Routine ExchangePart(Hand& hand) {
        const auto parts = World::FindAll<DetailController>();
        const auto broken = std::ranges::find(parts, true, &DetailController::PlayPazleGame);
        if (broken == parts.end()) co_return;
        const DetailController& part = **broken;
        if (!part.Hide()) {
            const Object& can = World::Find<Trashcan>()->Owner();
            const bool in_view = Camera::Main()->View().Contains(can.Position());
            if (in_view) co_await DragOnto(hand, part.Owner(), OnScreen(can));
            co_return;
        }
        const auto buttons = World::FindAll<ChooseDetail>();
        const ChooseDetail& button = **std::ranges::find(buttons, part.DetailName(), &ChooseDetail::DetailID);
        co_await DragOnto(hand, button.Owner(), OnScreen(part.StartPosition()));
    }

    static Routine PourBottle(Hand& hand) {
        const auto bottles = World::FindAll<OilWaterController>();
        const auto full = std::ranges::find(bottles, false, &OilWaterController::turn_off);
        if (full == bottles.end()) co_return;
        const Object& filler = World::Find<Workshop::WaterOilManager>()->FillerOf((*full)->type);
        co_await DragOnto(hand, (*full)->Owner(), OnScreen(filler));
    }
};

}  // namespace

void AddWorkshopPlayer(Players& players) {
    players["Workshop"] = std::make_unique<WorkshopPlayer>();
}

}  // namespace playtest
