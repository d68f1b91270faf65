/*
 * Plays whole visits to the tyre shop by touch, from choosing a plan of damages to the car's
 * departure for the road. Visit stores the plan's index and starts the scene; the helpers then
 * bring play to the compressor or the wrench, where the tests take over by hand. Results are read
 * from the recorded sounds and calls, the gauge, the wheel attachments and the saved preferences.
 * Play is simulated, so each step waits for a state or a stretch of time before the next touch.
 */
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "framework/scenes/scene_loader.h"
#include "game/stations/tyres/bolts/wrench.h"
#include "game/stations/tyres/game_manager.h"
#include "tests/support/play.h"
#include "tests/support/touch.h"

namespace test {
namespace {

using namespace game::TireService_2;
using game::ControlPanel;
using game::Screwdriver_2;
using testing::Contains;
using testing::ElementsAre;

// Indices into the list of plans, as stored under CurrentTaskTireService; the names tell which
// damages the plan holds.
constexpr int kTwoBolts = 0, kFlat = 1, kBrokenThenFlat = 2, kBoltsThenOverfull = 3;
constexpr const char* kScrewdriver = "CloseUp/Bench/screwdriver";

void Visit(int plan) {
    Preferences::SetInt("CurrentTaskTireService", plan);
    StartGame("TireService");
}

GameManager& Shop() {
    return At<GameManager>("Director");
}

std::vector<std::string> Spoken() {
    auto lines = Traced("sound", "name");
    // Keeps names that start with "n-" and have at least four characters: "n-60" stays, "n-5"
    // would go.
    std::erase_if(lines, [](const std::string& name) { return !name.starts_with("n-") || name.size() < 4; });
    return lines;
}

void PlaceCompressor() {
    // The compressor can come after other jobs, so play goes on until it is the tool asked for.
    // The tap then sends it to its place, and 1.5 s let it arrive before the remote is used.
    ASSERT_TRUE(PlayUntil([] { return Shop().AwaitedAt() && Shop().CurrentTool() == "compressor"; }));
    Tap("compressor");
    RunSeconds(1.5f);
}

int Pressure() {
    return At<Manometer>("Gauge").Reading();
}

void DriveNeedleTo(int percent) {
    const auto& remote = At<ControlPanel>("CompressorRemote/Remote");
    // The button is held until the gauge shows exactly the wanted figure, so the direction has to
    // be chosen from the reading before the press.
    Press(Pressure() < percent ? remote.UpButton() : remote.DownButton());
    ASSERT_TRUE(RunUntil([&] { return Pressure() == percent; }, 15));
    RunFrames(2);  // the gauge reads the needle one step later
    Release();
}

void PlayUntilTheWrenchShows() {
    ASSERT_TRUE(PlayUntil([] { return World::Find<game::Whrence>(); }));
    RunSeconds(0.3f);
}

// Drags the lever round the bolt in 18 small steps, as a finger would. The sign gives the
// direction: -6 a step adds up to -108 degrees and tightens, +6 turns the wrong way.
void TurnWrench(float degrees_a_step) {
    const Vec2 bolt = At("CloseUp/Bench/Wrench").Position();
    const Vec2 lever{-2.2f, 0};
    Press(Spot::InWorld(bolt + lever));
    for (float step = 1; step <= 18; ++step)
        MoveTo(Spot::InWorld(bolt + Rotated(lever, step * degrees_a_step)));
    Release();
}

TEST(TyrePlans, RotateAndANegativeOnePlaysTheFirst) {
    using enum TypeDamage;
    Preferences::SetInt("CurrentTaskTireService", -1);
    // Making a plan also moves the saved index on, so seven in a row run through all six, and the
    // seventh is the first again.
    for (const auto& [right, left] : {std::pair{Wheel_2_Bolts, Normal},
                                      {Normal, BlowAway},
                                      {Broken, BlowAway},
                                      {Wheel_2_Bolts, Pumped},
                                      {Broken, BlowAway},
                                      {Broken, Pumped},
                                      {Wheel_2_Bolts, Normal}}) {
        const ListDamagesCreator plan;
        EXPECT_EQ(plan[CarSides::rightSide_frontWheel], right);
        EXPECT_EQ(plan[CarSides::leftSide_frontWheel], left);
    }
}

TEST(TyreGauge, ReadsTheNeedle) {
    // The expected figures fit a needle that covers 50 percent in 135 degrees, with fractions cut
    // off: 120 gives 50 + 44.4, read as 94, and 229 lies 131 below a full turn, 50 - 48.5, read as
    // 1. Between the two ends the angle alone can't tell full from empty, so the flag decides: 180
    // reads 100 with true and 0 with false.
    for (const auto& [angle, percent] : {std::pair{0.0f, 50},
                                         {120, 94},
                                         {134, 99},
                                         {135.1f, 100},
                                         {180, 100},
                                         {229, 1},
                                         {227, 0},
                                         {359, 49}}) {
        EXPECT_EQ(Manometer::calculationPercent(angle, true), percent) << angle;
    }
    EXPECT_EQ(Manometer::calculationPercent(180, false), 0);
}

TEST(TyreShop, SwapsAWheelPumpsTheOtherSideAndHandsTheCarToTheRoad) {
    Visit(kBrokenThenFlat);
    Preferences::SetInt("CurrentTask", 1);
    // A copy, because the name is compared again after the road has replaced the shop's scene.
    const std::string car = Shop().CurrentCar().Owner().Name();
    const Skeleton& body = Shop().CurrentCar().CarAnimation();
    EXPECT_EQ(body.SkinName(), car);

    std::vector<std::string> wheels;
    // The condition is checked all through play and doubles as a recorder: it notes the front tyre
    // whenever it changes. The list thus shows the torn wheel, the empty axle, the new wheel and
    // then the flat one on the other side.
    ASSERT_TRUE(PlayUntil([&] {
        const std::string& wheel = body.Attachment("koleso per zdute");
        if (wheels.empty() || wheels.back() != wheel) wheels.push_back(wheel);
        return TimesHeard("n-59") > 0;
    }));
    EXPECT_THAT(wheels, ElementsAre("1koleso1polomka", "", "koleso per zdute", "koleso per zdute3"));

    ASSERT_TRUE(PlayUntil([] { return IsIn("Road"); }));
    EXPECT_THAT(Spoken(), ElementsAre("n-60", "n-66", "n-67", "n-68", "n-59", "n-24"));
    EXPECT_EQ(Preferences::GetString("car"), car);
    EXPECT_EQ(Preferences::GetInt("CurrentTaskTireService"), kBrokenThenFlat + 1);
    EXPECT_EQ(Preferences::GetInt("CurrentTask"), 2);
}

TEST(TyreShop, EveryCarKeepsItsDriverOnTheRoad) {
    Visit(kFlat);
    const auto driver_of = [](const std::string& body) {
        return At<Skeleton>(body + "/Seat/Driver").SkinName();
    };
    std::map<std::string, std::string> drivers;
    for (const std::string car : {"Car1Blue", "Car1Yellow", "Car1Pink", "Car2Red", "Car2Green", "Car2Orange"})
        drivers[car] = driver_of(car + "/FrontAxle/BackAxle/Body");

    ASSERT_TRUE(PlayUntil([] { return IsIn("Road"); }));
    for (const auto& [car, driver] : drivers) {
        // Two missing drivers would compare as equal, so an empty name has to fail by itself.
        EXPECT_FALSE(driver.empty());
        EXPECT_EQ(driver_of("Car/Models/" + car), driver) << car;
    }
}

TEST(TyreShop, TakesAToolOnlyFromTheRestingTrayAndNearItsPlace) {
    Visit(kTwoBolts);
    // Catches the jack while the tray is still on its way, when a tap must do nothing. "donkrat 2"
    // is heard when a tool is put in place, so a count of 0 means that it was not taken.
    ASSERT_TRUE(RunUntil([] { return At("jack").Position().y > -5.2f; }));
    Tap("jack");
    EXPECT_EQ(TimesHeard("donkrat 2"), 0);

    RunSeconds(1);
    Drag("jack", Spot::InWorld({-3, 2}));
    RunSeconds(1);
    EXPECT_EQ(TimesHeard("donkrat 2"), 0);
    Tap("jack");
    RunSeconds(1);
    EXPECT_LT(Distance(At("jack").Position(), At("HelpImages/jack_rightSide").Position()), 0.01f);
}

TEST(TyreShop, TappingThePlacedCompressorKeepsThePressure) {
    Visit(kFlat);
    PlaceCompressor();
    // 40 is just short of enough: a tap there neither ends the job nor places the compressor
    // again. At 42 the same tap lets the car go.
    DriveNeedleTo(40);
    Tap("compressor");
    RunSeconds(4);
    EXPECT_EQ(Pressure(), 40);
    EXPECT_EQ(TimesHeard("donkrat 2"), 1);
    EXPECT_EQ(TimesHeard("n-24"), 0);

    DriveNeedleTo(42);
    Tap("compressor");
    ASSERT_TRUE(RunUntil([] { return IsIn("Road"); }, 10));
    EXPECT_EQ(TimesHeard("donkrat 2"), 1);
}

TEST(TyreShop, TheShortestPressOfDownDoesNotMakeTheNextLiftEndAtOnce) {
    Visit(kBrokenThenFlat);
    ASSERT_TRUE(PlayUntil([] { return TouchProbe::TouchPoint(At("JackRemote/Remote")).has_value(); }));
    RunSeconds(2);
    const auto& remote = At<ControlPanel>("JackRemote/Remote");
    // Press and release follow each other without a frame between them. Nothing of that press may
    // remain to end the lift that UpButton starts half a second later.
    Press(remote.DownButton());
    Release();
    RunSeconds(0.5f);
    Press(remote.UpButton());
    RunFrames(3);
    Release();
    RunSeconds(3);
    EXPECT_FALSE(At("CloseUp").IsActive());
}

TEST(TyreShop, CheersWhenEnoughAirIsOut) {
    Visit(kBoltsThenOverfull);
    PlaceCompressor();
    EXPECT_EQ(Pressure(), 94);
    DriveNeedleTo(55);
    EXPECT_THAT(Traced("sound", "name"), Contains(testing::StartsWith("ep-ji-")).Times(1));
    EXPECT_TRUE(RunUntil([] { return IsIn("Road"); }, 10));
}

TEST(TyreShop, ABurstTyreIsReplacedByAnEmptySpareAndTheHandShowsTheWayToTheGreen) {
    // The delay of the hint is taken from the scene, and the wait further down adds 0.3 s to it,
    // so that the hand has surely had time to change buttons.
    const SceneValue wait("TireService", "Hose/Line", "IdleHint", "wait");
    EXPECT_TRUE(wait.Is(0.7f, "the button that is needed is shown after 0.7 s of rest"));
    Visit(kFlat);
    PlaceCompressor();
    Press(At<ControlPanel>("CompressorRemote/Remote").UpButton());
    ASSERT_TRUE(RunUntil([] { return TimesHeard("bah") > 0; }));
    Release();
    const Skeleton& body = Shop().CurrentCar().CarAnimation();
    EXPECT_EQ(body.Attachment("koleso per zdute"), "");

    // Six seconds cover the change of wheel. The spare comes on flat, with the gauge at 1, so the
    // hand first points at the top button; at 70 there is too much air and it must move to the
    // bottom one.
    RunSeconds(6);
    EXPECT_EQ(Pressure(), 1);
    EXPECT_EQ(body.Attachment("koleso per zdute"), "koleso per zdute3");
    EXPECT_TRUE(At("CompressorRemote/Remote/HelpTop").IsActive());

    DriveNeedleTo(70);
    RunSeconds(wait.As<float>() + 0.3f);
    EXPECT_FALSE(At("CompressorRemote/Remote/HelpTop").IsActive());
    EXPECT_TRUE(At("CompressorRemote/Remote/HelpBottom").IsActive());
    DriveNeedleTo(50);
    EXPECT_TRUE(RunUntil([] { return IsIn("Road"); }, 10));
}

TEST(TyreBolts, AnUnarmedScrewdriverIgnoresATap) {
    Visit(kTwoBolts);
    ASSERT_TRUE(PlayUntil([] { return At("CloseUp").IsActive(); }));
    RunSeconds(1.5f);
    At<game::SpriteTouchHandler>(kScrewdriver).TurnOff(false);
    Tap(kScrewdriver);
    EXPECT_EQ(TimesHeard("Screwdriver"), 0);
}

TEST(TyreBolts, ASecondTapDoesNotDrillTwiceAndLettingGoCancels) {
    Visit(kBrokenThenFlat);
    PlayUntilTheWrenchShows();
    const Spot rest(kScrewdriver);
    Tap(Spot::InWorld(At(kScrewdriver).LocalToWorld().Point({1.6f, 1.35f})));  // the battery
    EXPECT_EQ(TimesHeard("Screwdriver"), 1);
    // Neither a tap at the place the tool has left nor one on the tool as it drills may start it
    // again, so the sound is still counted once when the first bolt is done.
    Tap(rest);
    RunSeconds(0.5f);
    Tap(kScrewdriver);  // on the bolt, drilling
    RunSeconds(4);
    EXPECT_EQ(TimesHeard("Screwdriver"), 1);
    const Handle<Object> second = Shop().CurrentCar().Bolts()[1];
    EXPECT_EQ(At<Screwdriver_2>(kScrewdriver).ArmedOn(), second);

    // The drag ends by letting go, which breaks the drilling off. The sound has started a second
    // time, but the tool stays armed on the same bolt, so that bolt was not finished.
    Drag(kScrewdriver, *second);
    RunSeconds(4);
    EXPECT_EQ(TimesHeard("Screwdriver"), 2);
    EXPECT_EQ(At<Screwdriver_2>(kScrewdriver).ArmedOn(), second);
}

TEST(TyreBolts, TheWrenchTurnsClockwiseAndStopsTheScrewdriver) {
    Visit(kTwoBolts);
    PlayUntilTheWrenchShows();
    int modes_ended = 0;
    At<game::ScrewManager>("Director").WorkFiniched += {kNoOwner, [&] { ++modes_ended; }};
    const Vec2 rest = At(kScrewdriver).Position();
    // Turning the wrong way must not tighten, so the count stays at 1.
    TurnWrench(+6);
    EXPECT_EQ(Shop().CountForBrench(), 1);

    // Each pass starts the screwdriver and then finishes the bolt with the wrench, which must stop
    // the drilling. The first pass waits 5 s for the wrench to be offered at the next bolt; the
    // last waits only 0.5 s, as the tool's way home is checked next.
    for (const int placements : {2, 3}) {
        Tap(kScrewdriver);
        TurnWrench(-6);
        EXPECT_FALSE(At<Screwdriver_2>(kScrewdriver).IsDrilling());
        RunSeconds(placements == 2 ? 5 : 0.5f);
        EXPECT_EQ(At("CloseUp/Bench/Wrench/Hint").IsActive(), placements == 2);
        EXPECT_EQ(Shop().CountForBrench(), placements);
    }
    // Back at its rest after the last bolt, it must not drill that bolt once more.
    ASSERT_TRUE(RunUntil([&] { return Distance(At(kScrewdriver).Position(), rest) < 0.01f; }, 1));
    RunFrames(2);
    Tap(kScrewdriver);
    RunSeconds(4);
    // One sound for each of the two passes; the tap after the last bolt adds none.
    EXPECT_EQ(TimesHeard("Screwdriver"), 2);
    EXPECT_EQ(modes_ended, 1);
}

TEST(TyreBolts, LeavingStopsTheVibration) {
    Device::Facts().platform = Platform::Android;
    Visit(kTwoBolts);
    PlayUntilTheWrenchShows();
    Tap(kScrewdriver);
    // Remembers how many calls were recorded before leaving. They are cut off below, so a stop
    // made earlier can't pass for the one that leaving must cause.
    const std::size_t calls = Traced("call").size();
    Jov::SceneLoader::SwitchToScene(Jov::Scenes::Hangar);
    ASSERT_TRUE(RunUntil([] { return IsIn("Hangar"); }));
    auto later = Traced("call", "name");
    later.erase(later.begin(), later.begin() + static_cast<long>(calls));
    EXPECT_THAT(later, Contains(testing::EndsWith(".Stop")));
}

// Each plan is played to its end, so that every stage of the longest ones is left at least once.
class EveryPlan : public testing::TestWithParam<int> {};

TEST_P(EveryPlan, CanBeLeftAtAnyMoment) {
    const int plan = GetParam();
    ExpectLeavingWorksAtAnyMoment("TireService", 1.1f, {},
                                  [plan] { Preferences::SetInt("CurrentTaskTireService", plan); });
}
// The end of the range is left out: plans 0 to 5 are played.
INSTANTIATE_TEST_SUITE_P(TyreShop, EveryPlan, testing::Range(0, 6));

TEST(TyreShop, LeavingDuringTheFarewellRecordsNoVisit) {
    Visit(kFlat);
    ASSERT_TRUE(PlayUntil([] { return TimesHeard("n-24") > 0; }));
    RunSeconds(0.8f);
    // Set late, so that only what happens after the farewell has begun can change it. A finished
    // visit would raise it to 2; leaving by the way out must keep it at 1 and never load the road.
    Preferences::SetInt("CurrentTask", 1);
    Tap(*World::FindAllByTag(playtest::kWayOutTag).at(0));
    RunSeconds(8);
    EXPECT_TRUE(IsIn("Hangar"));
    EXPECT_THAT(Traced("scene", "name"), testing::Not(Contains("Road")));
    EXPECT_EQ(Preferences::GetInt("CurrentTask"), 1);
}

}  // namespace
}  // namespace test
