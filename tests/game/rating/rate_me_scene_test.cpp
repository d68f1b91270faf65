/*
 * Starts a game on a simulated Android device with only a local network, switches to the hangar
 * after a second, and checks that the closed flag is stored and no url service call was traced.
 */
#include "engine/platform/preferences.h"
#include "tests/framework/ui/dialog_fixture.h"
#include "tests/support/play.h"

namespace {

using namespace test;
using RateMeScene = DialogTest;

TEST_F(RateMeScene, ItsPlayerGoesOnToTheHangarWithoutRating) {
    Device::Facts().platform = Platform::Android;
    Device::Facts().reachability = Reachability::LocalNetwork;
    StartGame("Painting");
    RunSeconds(1);
    Jov::SceneLoader::SwitchToScene(Jov::Scenes::Hangar);

    EXPECT_TRUE(PlayUntil([] { return IsIn("Hangar"); }, 15));
    EXPECT_EQ(Preferences::GetInt("RateMeModule:closed"), 1);
    EXPECT_THAT(Traced("call", "service"), testing::Not(testing::Contains("url")));
}

}  // namespace
