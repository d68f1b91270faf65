/*
 * Runs a few refuel objects in a scene of their own, test/RefuelExtras, and checks the state they
 * settle in after timed steps: the order cloud's sprite, the drifting cloud's position, and the
 * pistol button's place, scale and colour.
 */
#include "game/stations/refuel/order_cloud.h"
#include "tests/support/play.h"
#include "tests/support/touch.h"

namespace test {
namespace {

class RefuelExtras : public testing::Test {
protected:
    void SetUp() override { StartGame("test/RefuelExtras"); }
};

TEST_F(RefuelExtras, TheOrderCloudShowsItsColourOnceItIsInUnlessHiddenBefore) {
    RunSeconds(1);
    auto& cloud = At<game::Refill::Cloud>("Car/Cloud");
    const SpriteRef& picture = At<SpriteRenderer>("Car/Cloud/Fuel").sprite;
    cloud.ShowCloudType(game::FuelType::red);
    RunSeconds(0.2f);
    // Hiding 0.2 s after the showing began also has to call off the sprite that would have
    // followed.
    cloud.HideCloud();
    RunSeconds(1);
    EXPECT_FALSE(picture);

    cloud.ShowCloudType(game::FuelType::green);
    RunSeconds(1);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->ShortName(), "fuel_green");
}

TEST_F(RefuelExtras, ADriftingCloudStartsOverWhenOutOfSight) {
    // x has to pass 10 first, so that falling below it again can only be the jump back to about 7.
    ASSERT_TRUE(RunUntil([] { return At("SkyCloud").Position().x > 10; }, 3));
    ASSERT_TRUE(RunUntil([] { return At("SkyCloud").Position().x < 10; }, 3));
    EXPECT_NEAR(At("SkyCloud").Position().x, 7, 0.05f);
}

TEST_F(RefuelExtras, ThePistolButtonSnapsBackOrIsUsedUp) {
    RunSeconds(1);
    const Object& pistol = At("Slot/Pistol");
    Drag(pistol, Spot::InWorld({-7, 2}));
    EXPECT_EQ(pistol.LocalPosition(), Vec3(0));
    EXPECT_EQ(pistol.LocalScale(), Vec2(0.8f));

    Drag(pistol, "Target");
    RunSeconds(1);
    EXPECT_FALSE(At("Target").IsActive());
    EXPECT_EQ(pistol.Require<SpriteRenderer>().color, (Color{0.7f, 0.7f, 0.7f, 1}));
    Press(pistol);
    MoveTo(Spot::InWorld({0, 0}), 5);
    EXPECT_EQ(pistol.LocalPosition(), Vec3(0));
}

}  // namespace
}  // namespace test
