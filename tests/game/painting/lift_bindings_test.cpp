/*
 * Drives the painting station's lift through its own remote: switching the platform on and tapping
 * the remote lets the held up button raise the car, and switching the platform off ends that.
 */
#include "game/stations/painting/paint_shop/platform_manager.h"
#include "tests/support/play.h"
#include "tests/support/touch.h"

namespace test {
namespace {

TEST(PaintShop, TheLiftsRemoteCanBeTurnedOnAndOff) {
    StartGame("Painting");
    RunSeconds(8);
    auto& lift = At<game::Painting::PlatformManager>("Lift");
    // Tells whether 0.3 seconds on the up button raised the car. The wait beforehand gives the
    // remote time to slide.
    const auto lifts = [&] {
        RunSeconds(2.5f);
        const float before = At("Car").Position().y;
        Press(Spot::InWorld(lift.ControlPanel().UpButton().Bounds().Center()));
        RunSeconds(0.3f);
        Release();
        return At("Car").Position().y > before;
    };
    At("LiftRemote/Remote").SetPosition(Vec3(5.6f, 4, 0));  // the scene parks it out of reach
    lift.TurnOnPlatform();
    Tap("LiftRemote/Remote");
    EXPECT_TRUE(lifts());
    lift.TurnOffPlatform();
    EXPECT_FALSE(lifts());
}

}  // namespace
}  // namespace test
