/*
 * Follows a truck through the stages of its wash: foam gun, roller, brush and blower. Stage and
 * CountSpots read the progress from the WashController instance, so they need the scene to be
 * running. PlayToStage lets the game be played up to the start of a stage, and tests of a single
 * tool begin there with waits measured from that moment. Foam, water, hints and sounds are then
 * compared with what the stage should have left behind or should not have started yet.
 */
#include "engine/platform/preferences.h"
#include "framework/scenes/scene_loader.h"
#include "game/core/car_info.h"
#include "game/stations/wash/truck_wash_hints.h"
#include "game/stations/wash/wash_controller.h"
#include "tests/support/play.h"
#include "tests/support/touch.h"

namespace test {
namespace {

using game::BubbleWash;
using game::WashController;
using testing::Contains;
using testing::Not;

int Stage() {
    return WashController::instance->CurrentStage();
}

// Takes the question as a pointer to a member function, so that one count serves both HasFoam and
// HasWater.
int CountSpots(bool (BubbleWash::*has)() const) {
    return std::ranges::count_if(WashController::instance->bubbles,
                                 [&](auto& spot) { return (*spot.*has)(); });
}

void PlayToStage(int stage) {
    // The comparison is for equality, so a stage that is already over is not found and the 60
    // seconds run out. Stages must be asked for in their order.
    ASSERT_TRUE(PlayUntil([&] { return Stage() == stage; }, 60));
}

bool Shows(const char* sprite) {
    return At<SpriteRenderer>(sprite).IsRunning();
}

std::vector<std::string> Sounds() {
    return Traced("sound", "name");
}

constexpr const char* kTapHand = "Bay/Blower/TapHint/Finger/Hand";

TEST(TruckWash, AVisitGoesThroughEveryStageAndOnToTheRoad) {
    Preferences::SetInt("CurrentTask", 2);
    StartGame("WashCar");
    RunSeconds(3);
    EXPECT_EQ(CountSpots(&BubbleWash::HasFoam), 0) << "the gun at rest must not reach the truck";
    // The scene stores the truck it shows under this key. The same name finds its object under
    // Trucks and its dirt in the preferences.
    const std::string truck = Preferences::GetString("car");
    EXPECT_TRUE(At("Trucks/" + truck).IsActive());

    PlayToStage(WashController::kRoller);
    RunSeconds(3);
    // Each tool's work is checked after the next stage has begun: the gun leaves 51 foamed spots,
    // the roller turns them into 51 wet ones, and the brush leaves none.
    EXPECT_EQ(CountSpots(&BubbleWash::HasFoam), 51);
    EXPECT_EQ(At<SpriteRenderer>("Trucks/" + truck + "/Mud/Litter/Puddle").color.a, 0);
    EXPECT_EQ(Preferences::GetInt(truck + "Dirt"), -1);
    EXPECT_FALSE(At("Hud/FoamBar").IsActive());

    PlayToStage(WashController::kBrush);
    RunSeconds(3);
    EXPECT_EQ(CountSpots(&BubbleWash::HasFoam), 0);
    EXPECT_EQ(CountSpots(&BubbleWash::HasWater), 51);

    PlayToStage(WashController::kBlower);
    EXPECT_EQ(CountSpots(&BubbleWash::HasWater), 0);
    ASSERT_TRUE(PlayUntil([] { return TimesHeard("horn_double") > 0; }, 20));
    EXPECT_EQ(Preferences::GetInt("CurrentTask"), 3)
        << "the visit counts as the blower leaves, not on the road";
    ASSERT_TRUE(PlayUntil([] { return IsIn("Road"); }, 20));
    EXPECT_EQ(Preferences::GetInt("CurrentTask"), 3);

    std::vector<std::string> sounds = Sounds();
    // Clicks are dropped because they depend on the touches, not on the stages. The voice n-41 has
    // no fixed place among the loops, so it is counted once and taken out before the order is
    // compared.
    std::erase(sounds, "click4");
    EXPECT_EQ(std::erase(sounds, "n-41"), 1u);  // it starts together with the roller's loops
    // Only the first twelve sounds are compared, so what follows on the way to the road does not
    // matter.
    sounds.resize(12);
    EXPECT_THAT(sounds,
                testing::ElementsAre("hose water", "n-40", "03_X-ray_On", "03_X-ray_loop", "BubblesWash",
                                     "03_X-ray_Off", "carWash_2_start", "carWash_2_middle", "carWash_2_final",
                                     "acceleratio_test", "horn_double", "FinishWash"));
}

TEST(TruckWash, HoldsEveryTruckUnderTheNameThatTheRoadKnows) {
    StartGame("WashCar");
    // The loop runs over the enum, so every truck type needs an object of its name under Trucks,
    // wearing the skin of that name.
    for (const auto type : EnumValues<game::TruckType>()) {
        EXPECT_EQ(At<Skeleton>("Trucks/" + NameOf(type)).SkinName(), NameOf(type));
    }
}

TEST(TruckWash, TheBrushCanFinishOnATruckWithFewSpots) {
    StartGame("WashCar");
    RunFrames(2);
    auto& spots = WashController::instance->bubbles;
    while (spots.size() > 26) {
        // A spot is switched off before it leaves the list, so that the scene holds no spot that
        // the controller no longer counts.
        spots.back()->Owner().SetActive(false);
        spots.pop_back();
    }
    // Foams the remaining spots directly, which ends the gun's stage without any spraying.
    for (const auto& spot : spots) spot->ActiveBubble();
    PlayToStage(WashController::kBlower);
}

TEST(TruckWash, ARollerThatIsDoneEarlyStartsNoLoopAndNoHint) {
    StartGame("WashCar");
    PlayToStage(WashController::kRoller);
    RunSeconds(1.1f);
    // Two quick sweeps, first left and then right, finish the roller's work soon after its stage
    // has begun. The two seconds that follow give a loop or hint that was already due the time to
    // appear.
    Drag("Roller", Spot::InWorld({-6, 0}), 12);
    Drag("Roller", Spot::InWorld({3, 0}), 9);
    ASSERT_EQ(Stage(), WashController::kBrush);
    RunSeconds(2);
    EXPECT_THAT(Sounds(), Not(Contains("03_X-ray_loop")));
    EXPECT_FALSE(Shows("SweepHint"));
    RunSeconds(1);
    EXPECT_FALSE(At("Roller").IsActive());
}

TEST(TruckWash, TheRollerCannotBeDraggedOffItsField) {
    StartGame("WashCar");
    PlayToStage(WashController::kRoller);
    RunSeconds(2);
    EXPECT_TRUE(Shows("SweepHint"));
    Drag("Roller", Spot::InWorld({-9, -2}));
    // The finger goes to -9 but the roller must stop at its limit, between -6.71 and -6.49.
    EXPECT_NEAR(At("Roller").Position().x, -6.6f, 0.11f);
    EXPECT_FALSE(Shows("SweepHint"));
}

TEST(TruckWash, TheGunIsHintedUntilATouchAndPointedAtOnlyInTheFirstWash) {
    StartGame("WashCar");
    RunSeconds(2.1f);
    EXPECT_TRUE(At("Bay/Blower/Pointer").IsActive());
    EXPECT_FALSE(Shows("SweepHint")) << "not while the gun rises";
    // No hint at 2.1 seconds and a hint at 2.55, so it appears between the two, once the gun is
    // up.
    RunSeconds(0.45f);
    EXPECT_TRUE(Shows("SweepHint"));
    Press(Spot::InWorld({8, -3}));
    RunFrames(2);
    Release();
    EXPECT_FALSE(Shows("SweepHint"));
    // The gun needs time to reach the touched point and goes on moving there after the finger has
    // been lifted.
    RunSeconds(1);
    EXPECT_NEAR(At("Gun").Position().x, 8, 0.05f);
    EXPECT_NEAR(At("Gun").Position().y, -3, 0.05f);

    ASSERT_TRUE(PlayUntil([] { return IsIn("Hangar"); }));
    RunSeconds(2);
    // The second visit is made in the same run, so that what the first one stored still holds. The
    // pointer then stays away while the gun works but still appears for the roller.
    Jov::SceneLoader::SwitchToScene("WashCar");
    ASSERT_TRUE(RunUntil([] { return IsIn("WashCar"); }));
    RunSeconds(1);
    EXPECT_FALSE(At("Bay/Blower/Pointer").IsActive());
    PlayToStage(WashController::kRoller);
    EXPECT_TRUE(At("Bay/Blower/Pointer").IsActive());
}

TEST(TruckWash, AChildWhoRestsIsShownTheWayFromTheToolToWhatIsLeft) {
    const SceneValue wait("WashCar", "Wash", "IdleHint", "wait");
    EXPECT_TRUE(wait.Is(2.5f, "the hand comes after two and a half seconds of rest"));
    StartGame("WashCar");
    for (const int stage : {WashController::kFoamGun, WashController::kRoller, WashController::kBrush}) {
        SCOPED_TRACE(stage);
        PlayToStage(stage);
        RunSeconds(wait.As<float>() + 0.5f);
        EXPECT_TRUE(Shows("SweepHint"));

        // Each stage has another tool in another place, so the press goes to wherever the current
        // one stands.
        Press(Spot::InWorld(WashController::instance->CurrentTool().Position()));
        MoveTo(Spot::InWorld({-4, 0}), 10);
        Release();
        EXPECT_FALSE(Shows("SweepHint"));
        ASSERT_TRUE(RunUntil([] { return Shows("SweepHint"); }, wait.As<float>() + 0.5f));
        // The tool was left at x = -4, so the hand must start there and be past 2 after 1.3
        // seconds, on its way to the spots still to be done.
        EXPECT_NEAR(At("SweepHint").Position().x, -4, 0.1f);
        RunSeconds(1.3f);
        EXPECT_GT(At("SweepHint").Position().x, 2);
    }
}

TEST(TruckWash, AGunThatIsDoneEarlyStartsNoLoopAndNoHint) {
    StartGame("WashCar");
    RunFrames(2);
    // All spots are foamed before the gun has come up, so its stage is over before its sound or
    // hint was due.
    for (const auto& spot : WashController::instance->bubbles) spot->ActiveBubble();
    RunSeconds(2.2f);
    EXPECT_THAT(Sounds(), Not(Contains("hose water")));
    EXPECT_LT(At("SweepHint").Position().x, 1.4f) << "the roller's sweep goes on";
}

TEST(TruckWash, TheBlowerStartsByItselfAndOnlyOnce) {
    StartGame("WashCar");
    PlayToStage(WashController::kBlower);
    RunSeconds(7.8f);
    EXPECT_TRUE(Shows(kTapHand));
    EXPECT_THAT(Sounds(), Not(Contains("acceleratio_test")));
    // The hint is still there at 7.8 seconds. The tap comes at 8.2, when the blower has set off by
    // itself, and must not add a second start sound.
    RunSeconds(0.4f);
    EXPECT_FALSE(At("Rain").IsActive());
    Tap("Bay/Blower");
    ASSERT_TRUE(RunUntil([] { return IsIn("Road"); }, 8));
    EXPECT_THAT(Sounds(), Contains("acceleratio_test").Times(1));
}

TEST(TruckWash, ABlowerTappedOnItsWayInShowsNoHint) {
    StartGame("WashCar");
    PlayToStage(WashController::kBlower);
    RunSeconds(1.6f);
    // The tap comes while the blower is still arriving. It must start all the same, reach its
    // place at x = 8 and leave out the hint that invites a tap.
    Tap("Bay/Blower");
    RunSeconds(1);
    EXPECT_TRUE(At<game::Flow>("Bay/Blower").HasStarted());
    EXPECT_EQ(At("Bay/Blower").Position().x, 8);
    EXPECT_FALSE(Shows(kTapHand));
}

TEST(TruckWash, TheDuckSquirtsWhenTapped) {
    StartGame("WashCar");
    RunSeconds(1);
    Tap("Hall/Duck");
    EXPECT_TRUE(At<ParticleEmitter>("Hall/Duck/Squirt").IsPlaying());
}

TEST(TruckWash, TheSpawnerThrowsACopyThatLastsTenSeconds) {
    StartGame("test/WashExtras");
    RunSeconds(1);
    TapKey("space");
    RunFrames(3);
    // A handle turns false when its object is destroyed, whereas a plain reference could not be
    // checked after the ten seconds.
    const Handle<Object> ball = &At("Ball");
    EXPECT_GT(ball->Position().y, At("Hook").Position().y);
    EXPECT_EQ(ball->Angle(), 0);
    RunSeconds(10);
    EXPECT_FALSE(ball);
}

TEST(TruckWash, CanBeLeftAtAnyMoment) {
    ExpectLeavingWorksAtAnyMoment("WashCar", 0.5f);
}

}  // namespace
}  // namespace test
