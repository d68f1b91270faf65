#include "framework/core/utils.h"

#include "engine/platform/preferences.h"
#include "framework/core/buffer_manager.h"
#include "framework/core/do_smooth_instruction.h"
#include "framework/core/settings.h"
#include "framework/scenes/scenes.h"
#include "tests/support/support.h"

namespace Jov {
namespace {

using namespace std::chrono_literals;

TEST(Utils, ParsesNamesVersionsAndMarkup) {
    for (const auto& [text, number] : std::map<std::string, int>{{" mainmenu ", 1},
                                                                 {"99", 99},
                                                                 {"MainMenu, Hangar", 9},
                                                                 {"", 17},
                                                                 {"Nowhere", 17},
                                                                 {"Hangar,", 17}}) {
        EXPECT_EQ(Utils::ToEnum(text, Scenes::Road), Scenes{number}) << text;
    }
    for (const auto& [text, number] :
         std::map<std::string, unsigned>{{"1.2.3", 123}, {"2.10", 210}, {"beta", 1}, {"4294967296", 1}}) {
        EXPECT_EQ(NumericVersion(text), number) << text;
    }
    EXPECT_EQ(Utils::UnencodeHtml("a&#39;b&#x2F;c&#open"), "abc&#open");
}

TEST(Utils, TimeStampsKeepTheirFormatAndPassJustAfterTheDelay) {
    Time::SimulateCalendar(Time::Date{});
    Utils::SetCurrentTimeToPref("stamp");
    EXPECT_EQ(Preferences::GetString("stamp"), "-8602016068854775808");
    Time::SimulateCalendar(Time::Date{} + 24h);
    EXPECT_FALSE(Utils::HasTimePassed("stamp", 1, true));
    test::RunFrames();
    EXPECT_TRUE(Utils::HasTimePassed("stamp", 1, false));

    for (const char* damaged : {"", "soon", "-1"}) {
        Preferences::SetString("stamp", damaged);
        EXPECT_TRUE(Utils::HasTimePassed("stamp", 1, true) && !Utils::HasTimePassed("stamp", 1, false));
    }
}

TEST(BufferManager, KeysAndValuesKeepTheirTypes) {
    BufferManager::SetVar(Scenes::Hangar, 2.5f);
    EXPECT_EQ(BufferManager::GetVar<float>(Scenes::Hangar), 2.5f);
    EXPECT_EQ(BufferManager::GetVar<int>(Scenes::Hangar, -1), -1);
    EXPECT_EQ(BufferManager::GetVar<float>(8), 0);
}

TEST(DoSmoothInstruction, GoesThereAndBackAtOneSpeed) {
    float value = 0, highest = 0;
    DoSmoothInstruction smooth(0, 10, 2,
                               {kNoOwner, [&](float now) { highest = std::max(highest, value = now); }});
    smooth.SetLoop(2, true);
    int frames = 1;
    while (smooth.MoveNext()) ++frames;
    EXPECT_NEAR(frames, 240, 2);
    EXPECT_NEAR(highest, 10, 1e-4);
    EXPECT_NEAR(value, 0, 1e-4);
}

}  // namespace
}  // namespace Jov
