/*
 * Plays the older tyre tools through touches and simulated time: the hand pump in its own scene,
 * and the bolts, the screwdriver and the car in a small test scene. The tests wait for a state or
 * let a fixed time pass, then read positions, events and the recorded sounds. The fixed waits
 * matter, because a dropped tool needs time to travel home before its place can be compared.
 */
#include "engine/platform/preferences.h"
#include "game/core/game_settings.h"
#include "game/stations/tyres/bolts/animated_screwdriver.h"
#include "game/stations/tyres/bolts/screw_manager.h"
#include "game/stations/tyres/car.h"
#include "game/stations/tyres/hand_pump/pump.h"
#include "tests/support/play.h"
#include "tests/support/touch.h"

namespace test {
namespace {

using game::Pump;
using testing::Contains;

TEST(HandPump, ServesThreeClientsWithTenStrokesEach) {
    constexpr int kClients = 3;
    // Both numbers come from the scene, and the expectations below are worked out from them. With
    // a step of 10 a wheel takes 100 / 10 = 10 strokes, so three clients give 30 pump sounds, and
    // a reward of 10 adds 30 to the money.
    const SceneValue reward("TirePump", "Director", "TireService::GameManager", "reward");
    const SceneValue step("TirePump", "Gauge", "Manometer", "step");
    EXPECT_TRUE(reward.Is(10, "the older tyre station pays 10 for a car"));
    EXPECT_TRUE(step.Is(10, "a wheel takes ten strokes of the pump"));
    StartGame("TirePump");
    const int money = game::GameSettings::GetGameMoney();
    ASSERT_TRUE(PlayUntil([] { return IsIn("Hangar"); }));
    EXPECT_THAT(Traced("sound", "name"), Contains("pump").Times(kClients * 100 / step.As<int>()))
        << "strokes of " << step.Named() << " percent each";
    EXPECT_EQ(game::GameSettings::GetGameMoney(), money + kClients * reward.As<int>())
        << "the " << reward.Named();
    EXPECT_EQ(Preferences::GetInt("firstTireService", 1), 0);
}

TEST(HandPump, CanBeLeftAtAnyMoment) {
    ExpectLeavingWorksAtAnyMoment("TirePump", 0.8f);
}

TEST(HandPump, GoesBackAfterAMissAndHintsSoonOnTheFirstVisit) {
    StartGame("TirePump");
    ASSERT_TRUE(RunUntil([] { return At<Pump>("Pump").On(); }));
    RunSeconds(1.2f);
    EXPECT_TRUE(At<SpriteRenderer>("CarryHint/Finger/Hand").IsEnabled());

    const Vec2 marker = At("BackMarker").Position();
    // The two drops bracket the reach of the marker: 2.1 above it is a miss and sends the pump
    // back to its rest, while 1.9 is near enough to be placed.
    Drag("Pump", Spot::InWorld(marker + Vec2(0, 2.1f)));
    RunSeconds(1.5f);
    EXPECT_FALSE(At<SpriteRenderer>("CarryHint/Finger/Hand").IsEnabled());
    EXPECT_LT(Distance(At("Pump").Position(), At("PumpRest").Position()), 0.01f);

    // Grabbed again while it settles, it must not stick to the finger.
    Drag("Pump", Spot::InWorld(marker + Vec2(0, 1.9f)));
    Press("Pump");
    MoveTo(Spot::InWorld({3, 3}), 60);
    Release();
    EXPECT_LT(Distance(At("Pump").Position(), marker), 0.01f);
    RunSeconds(2);
    // One sound in total shows that neither the miss nor the second grab counted as placing the
    // pump.
    EXPECT_THAT(Traced("sound", "name"), Contains("settingPupm").Times(1));
}

TEST(DragBolt, MovesOnlyInItsModeAndGoesOnTheWheelWhereItIsDroppedOnATarget) {
    StartGame("test/OlderTyreTools");
    RunSeconds(1);
    const Object& on_wheel = At("Wheel/bolt_1");
    // StartWork has not been called yet, so even a drop right on the target must leave the bolt on
    // the wheel hidden.
    Drag("bolt_1", Spot::InWorld({0, 0}));
    EXPECT_FALSE(on_wheel.IsActive());

    At<game::ScrewManager>("Manager").StartWork({&At("Wheel/bolt_1")}, "bolt_rightSide", "bolts");
    // In the mode now, but {0, 4} is no target: the bolt has 0.6 s to glide back to its x of -5.
    Drag("bolt_1", Spot::InWorld({0, 4}));
    RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(At("bolt_1").Position().x, -5);

    Drag("bolt_1", Spot::InWorld({0, 0}));
    EXPECT_TRUE(on_wheel.IsActive());
    EXPECT_FALSE(At<Collider>("Wheel").IsEnabled());
    EXPECT_EQ(At<game::Screwdriver_2>("Power").ArmedOn(), &on_wheel);
}

TEST(AnimatedScrewdriver, DrillsForAsLongAsItsClipSaysAndReturns) {
    StartGame("test/OlderTyreTools");
    RunSeconds(1);
    auto& screwdriver = At<game::Screwdriver>("Older");
    // Starts at a value that differs from both the drilling place and the rest, so an event that
    // never comes fails the check. The event must come while the tool is still at the wheel,
    // before it returns to {5, -3, 0}.
    Vec3 finished_at{9};
    screwdriver.ScrewedBolt += {kNoOwner, [&] { finished_at = At("Older").Position(); }};
    screwdriver.Working(&At("Wheel"));
    RunSeconds(3);
    EXPECT_EQ(finished_at, Vec3(0, 0, -1));
    EXPECT_THAT(Traced("stop", "name"), Contains("Screwdriver"));
    EXPECT_EQ(At("Older").Position(), Vec3(5, -3, 0));
}

// What the remote does through the director, a scene may do through liftCar and lowerCar.
TEST(TyreCar, TiltsAboutEitherAxleUntilItLeavesItsBand) {
    StartGame("test/OlderTyreTools");
    RunSeconds(1);
    auto& car = At<game::TireService_2::Car>("Client");
    std::vector<std::string> heard;
    game::TireService_2::Car::CarLifted() += {&car, [&] { heard.emplace_back("lifted"); }};
    game::TireService_2::Car::CarDown() += {&car, [&] { heard.emplace_back("down"); }};

    for (const auto& [axle, pivot, lifted] :
         {std::tuple{"back", "Client/FrontAxle/BackAxle", 350.0f}, {"front", "Client/FrontAxle", 10.0f}}) {
        SCOPED_TRACE(axle);
        // The listeners stay subscribed for both axles, so what the first pass heard has to be
        // dropped before the second.
        heard.clear();
        car.SetPivot(axle);
        car.liftCar(true);
        RunSeconds(0.1f);
        const float rising = At(pivot).LocalAngle();
        // Angles run from 0 to 360, so a tilt the other way reads as 360 minus its size: the back
        // axle goes from 0 through 355 to 350, the front one through 5 to 10. After 0.1 s either
        // must be strictly inside its band.
        EXPECT_TRUE(rising > 350 || (rising > 0 && rising < 10)) << rising;
        RunSeconds(1);
        EXPECT_FLOAT_EQ(At(pivot).LocalAngle(), lifted);

        car.lowerCar(true);
        RunSeconds(1);
        EXPECT_EQ(At(pivot).LocalAngle(), 0);
        car.lowerCar(true);  // on the ground already: one step, and down again
        RunFrames(2);
        EXPECT_EQ(At(pivot).LocalAngle(), 0);
        EXPECT_THAT(heard, testing::ElementsAre("lifted", "down", "down"));
    }
}

}  // namespace
}  // namespace test
