#include "engine/ui/controls.h"
#include "game/core/game_settings.h"
#include "game/hub/hangar_manager.h"
#include "tools/playtest/players/players.h"
#include "tools/playtest/scribbler.h"

namespace playtest {
namespace {

// Presses start, after closing whatever dialog stands in the way.
class MainMenuPlayer final : public Player {
public:
    Routine Act(Hand& hand) override {
        const Scene& menu = World::ActiveScene();
        for (const Object* target :
             {menu.Find("StartButton"), menu.Find("Settings/Panel/Close"), StayButton()}) {
            if (!target || !TouchPoint(*target)) continue;
            co_await TapOn(hand, *target);
            co_await Wait::RealSeconds(kSecondsToAnswer);
            co_return;
        }
    }

private:
    static constexpr float kSecondsToAnswer = 1.2f;

    // Of the question about quitting, the other answer.
    static Object* StayButton() {
        for (const Object* quit : World::FindAllByTag(kConfirmQuitTag)) {
            for (const Button* button : quit->Parent()->GetAllInChildren<Button>()) {
                if (&button->Owner() != quit) return &button->Owner();
            }
        }
        return nullptr;
    }
};

// Takes the current door and, once all are open, every door in turn.
class HangarPlayer final : public Player {
public:
    // A hangar without its manager or doors is a damaged one: the run waits and fails in time.
    Routine Act(Hand& hand) override {
        const auto* manager = World::Find<game::HangarManager_2>();
        if (!manager || manager->Hangars().empty()) co_return;
        const auto& doors = manager->Hangars();
        if (chosen_in_ != &World::ActiveScene()) ChooseDoor();
        const game::HangarInfo& door = *doors[chosen_ % doors.size()];
        if (door.ActiveQuest()) co_await TapOn(hand, door.Owner());
    }

private:
    static constexpr std::size_t kTasks = game::GameSettings::tasks.size();

    // The tasks' doors come first, in their order.
    void ChooseDoor() {
        const std::size_t visits = game::GameSettings::FinishedVisits();
        chosen_ = visits < kTasks ? visits : next_free_choice_++;
        chosen_in_ = &World::ActiveScene();
    }

    std::size_t chosen_ = 0;
    Handle<Scene> chosen_in_;
    std::size_t next_free_choice_ = kTasks;
};

}  // namespace

void AddHubPlayers(Players& players) {
    players["MainMenu"] = std::make_unique<MainMenuPlayer>();
    players["Hangar"] = std::make_unique<HangarPlayer>();
}

}  // namespace playtest
