// Operations that the tuning scene does not call.
#include <set>

#include "engine/sdk/advertising_stand_in.h"
#include "game/stations/tuning/game_manager.h"
#include "tests/game/services/phone_fixture.h"

namespace test {
namespace {

using TuningBindings = PhoneTest;

// The banner must be seen before the call, or its absence afterwards would show nothing.
TEST_F(TuningBindings, HideBanerTakesTheBannerOffTheScreen) {
    Advertising::StandIn::Configured().fill = true;
    StartGame("Tuning");
    ASSERT_TRUE(PlayUntil([] { return World::FindByName("TestAdStrip"); }, 60));
    At<game::Tuning::GameManager>("Director").HideBaner();
    RunFrames(2);
    EXPECT_FALSE(World::FindByName("TestAdStrip"));
}

TEST_F(TuningBindings, MistakePlaysEachOfItsThreeSounds) {
    StartGame("Tuning");
    auto& mini_game = *At("Games").GetAllInChildren<game::Tuning::MiniGameBase>().at(0);
    // Thirty calls leave a choice that may repeat itself enough room to reach all three sounds.
    for (int mistake = 0; mistake < 30; ++mistake) {
        mini_game.Mistake();
        RunSeconds(0.2f);
    }
    std::set<std::string> heard;
    for (const std::string& sound : Traced("sound", "name")) {
        // The set drops repeats and sorts the names, so the comparison below also fails on a
        // fourth sound whose name begins this way.
        if (sound.starts_with("mistake")) heard.insert(sound);
    }
    EXPECT_THAT(heard, testing::ElementsAre("mistake_1", "mistake_2", "mistake_3"));
}

}  // namespace
}  // namespace test
