#include "engine/platform/preferences.h"
#include "tests/game/services/phone_fixture.h"
#include "tests/support/touch.h"

namespace {

using namespace test;
using namespace testing;

class RateMeScene : public PhoneTest, public WithParamInterface<const char*> {};

TEST_P(RateMeScene, LiesBetweenAFinishedVisitAndTheHangar) {
    StartGame(GetParam());
    ASSERT_TRUE(PlayUntil([] { return IsIn("Hangar") && !IsCovered(); }));

    EXPECT_THAT(Traced("scene", "name"), ElementsAre("InitScene", GetParam(), "RateMeScene", "Hangar"));
    EXPECT_EQ(Preferences::GetInt("RateMeModule:closed"), 1);
    EXPECT_THAT(CallsTo("url"), IsEmpty());
}

// An answer given while the scene still fades in would find no switch to resume.
TEST_P(RateMeScene, TakesOneAnswerFromAChildWhoNeverStopsTapping) {
    StartGame(GetParam());
    RunSeconds(2);
    Tap(*World::FindAllByTag(playtest::kWayOutTag).at(0));
    ASSERT_TRUE(RunUntil([] { return IsIn("RateMeScene"); }, 5));

    const Spot star(*World::FindByName("Star5")), close(*World::FindByName("Close"));
    for (int round = 0; round < 100 && IsIn("RateMeScene"); ++round) {
        Tap(star);
        Tap(close);
    }
    EXPECT_TRUE(IsIn("Hangar"));
    RunSeconds(2);
    EXPECT_FALSE(IsCovered());
    const int positive = Preferences::GetInt("RateMeModule:positive");
    EXPECT_EQ(positive + Preferences::GetInt("RateMeModule:closed"), 1);
    EXPECT_THAT(CallsTo("url"), SizeIs(positive));
}

// ctest names each run by the value that it prints, which a name of gtest's own would only lengthen.
INSTANTIATE_TEST_SUITE_P(After, RateMeScene, Values("Painting", "Tuning"));

}  // namespace
