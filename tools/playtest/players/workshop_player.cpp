/*
 * Plays the workshop by trying its jobs in a fixed order: the fix button, one wrong wire tile,
 * then the guided games. Each step looks at the world only when the one before has finished, so it
 * sees what that touch changed.
 */
#include "game/stations/workshop/guides.h"
#include "tools/playtest/players/habits.h"
#include "tools/playtest/players/players.h"

namespace playtest {
namespace {

using namespace game;

// Only what belongs to the screen in view is active, so each step finds work on one screen at most.
class WorkshopPlayer final : public Player {
public:
    Routine Act(Hand& hand) override {
        co_await PressFixButton(hand);
        co_await TurnWire(hand);
        // The guide must exist wherever its manager does, since the result of the search is
        // dereferenced unchecked.
        if (World::Find<Workshop::CogwheelManager>())
            co_await Follow(hand, *World::Find<Workshop::CogwheelGuide>(true));
        if (World::Find<Workshop::BrokenMotorManager>())
            co_await Follow(hand, *World::Find<Workshop::EngineBayGuide>(true));
    }

private:
    static Routine PressFixButton(Hand& hand) {
        const auto buttons = World::FindAllByTag("FixButton");
        if (!buttons.empty()) co_await TapOn(hand, *buttons.front());
    }

    static Routine TurnWire(Hand& hand) {
        const auto tiles = World::FindAll<PipingInfo>();
        // Only the first wrong tile gets a tap; others wait for later calls.
        const auto wrong = std::ranges::find(tiles, false, &PipingInfo::RightPosition);
        if (wrong != tiles.end()) co_await TapOn(hand, (*wrong)->Owner());
    }
};

}  // namespace

void AddWorkshopPlayer(Players& players) {
    players["Workshop"] = std::make_unique<WorkshopPlayer>();
}

}  // namespace playtest
