/*
 * Drives the road scene and checks steering, hits, pickups, the timer, pausing and the win panel.
 * Most tests first clear the road, then place a single car or pickup right on the player's car, so
 * that what happens does not depend on traffic. The lane and the coin count are static and the
 * coin total is a preference, so they outlast a scene and the tests check what a new run makes of
 * them. The pause manager and the controller's IsPause are separate states: a won run sets the
 * second without the first.
 */
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/scene/stage.h"
#include "framework/core/pause_manager.h"
#include "game/core/car_info.h"
#include "game/stations/road/button_controller.h"
#include "game/stations/road/displays.h"
#include "game/stations/road/other_car.h"
#include "game/stations/road/pickups.h"
#include "game/stations/road/road_game_controller.h"
#include "game/stations/road/scenery.h"
#include "game/stations/road/timer.h"
#include "tests/support/play.h"
#include "tests/support/touch.h"

namespace game {
namespace {

using namespace test;

constexpr const char* kPause = "Hud/SafeArea/Pause";
constexpr const char* kUp = "Hud/SafeArea/Up";
constexpr const char* kWinButton = "Win/Panel/Board/Home";
const Spot kAboveTheRoad(640, 650);
const Spot kBelowTheRoad(640, 40);

// Without traffic and pickups, unless a test puts one in the way.
void StartOnAnEmptyRoad() {
    StartGame("Road");
    for (Object* segment : At("Segments").Children()) {
        for (const char* group : {"Cars", "Pickups"}) segment->Find(group)->SetActive(false);
    }
    // Uses up 1.5 s of the 30 s run, so tests that start here have about 28.5 s left.
    RunSeconds(1.5f);
}

Object& PutInTheWay(const std::string& path) {
    Object& thing = At("Segments/Second/" + path);
    // Switched off while it moves, so that it touches nothing on the way. It must also leave its
    // group, which StartOnAnEmptyRoad switched off and which would keep it inactive. A caller who
    // needs the same path again has to put it back.
    thing.SetActive(false);
    thing.SetParent(nullptr);
    thing.SetPosition(At("Car").Position());
    thing.SetActive(true);
    RunFrames(3);
    return thing;
}

void Collect(const std::string& pickup) {
    Object& thing = PutInTheWay("Pickups/" + pickup);
    EXPECT_FALSE(thing.IsActiveSelf());
    // Back in its group, so the next Collect finds it under the same path.
    thing.SetParent(&At("Segments/Second/Pickups"));
}

bool RunUntilTimeLeft(float seconds) {
    // The timer runs on below zero, so -1 means a second after the end. The limit of 70 s leaves
    // room for a run lengthened to a minute.
    return RunUntil([=] { return Timer::instance->CurrentTime() <= seconds; }, 70);
}

std::string WinText(const std::string& row) {
    return At<UiText>("Win/Panel/Board/" + row + "/Value").text;
}

bool EngineIsHeard() {
    return IsPlaying(CarController::kEngineSound);
}

TEST(Road, ShowsTheVehicleThatWasServicedOrElseASpareOne) {
    // Maps each stored name to the skin expected for it. An empty or unknown name falls back to
    // Car1Blue; truck types and skins starting with "Car" stand for themselves.
    std::map<std::string, std::string> skins{{"", "Car1Blue"}, {"Tractor", "Car1Blue"}};
    for (const TruckType truck : EnumValues<TruckType>()) skins[NameOf(truck)] = NameOf(truck);
    for (const std::string& skin : SkeletonData::Load("car").SkinNames()) {
        if (skin.starts_with("Car")) skins[skin] = skin;
    }
    for (const auto& [stored, skin] : skins) {
        Preferences::SetString("car", stored);
        Stage::LoadNow("Road");
        const auto models = At("Car").GetAllInChildren<SetLayoutMainCar>();
        ASSERT_EQ(models.size(), 1u) << stored;
        EXPECT_EQ(models[0]->Owner().Require<Skeleton>().SkinName(), skin);
    }
}

TEST(Road, TapsAndButtonsStepThroughTheFourLanesAndSortTheCar) {
    StartOnAnEmptyRoad();
    // The car starts in the lowest lane, so the first step down changes nothing, and neither does
    // the second step past 1.6. The order falls as y rises, which draws a car in a lower lane over
    // one further up.
    const struct {
        Spot touch;
        float y;
        int order;
    } steps[] = {{kBelowTheRoad, -0.8f, 29}, {kAboveTheRoad, 0, 21},    {kUp, 0.8f, 12},
                 {kAboveTheRoad, 1.6f, 4},   {kAboveTheRoad, 1.6f, 4},  {"Hud/SafeArea/Down", 0.8f, 12},
                 {kBelowTheRoad, 0, 21},     {kBelowTheRoad, -0.8f, 29}};
    for (const auto& [touch, y, order] : steps) {
        Tap(touch);
        RunSeconds(0.3f);
        EXPECT_FLOAT_EQ(At("Car").Position().y, y);
        EXPECT_EQ(At<Skeleton>("Car/Models/Car1Blue").order, order);
    }

    auto& pump = At<Road::Pump>("Director");
    pump.StartPump();
    RunSeconds(1.1f);
    // While the pump runs the steering buttons are out of reach; 1.1 s gives them time to leave or
    // return.
    EXPECT_FALSE(playtest::TouchPoint(At(kUp)));
    pump.End();
    RunSeconds(1.1f);
    EXPECT_TRUE(playtest::TouchPoint(At(kUp)));
}

// The lane outlives the scene, so each run has to begin at the nearest lane again.
TEST(Road, ARestartedRunBeginsInTheNearestLane) {
    StartOnAnEmptyRoad();
    Tap(kAboveTheRoad);
    Tap(kAboveTheRoad);
    RunSeconds(0.3f);
    ASSERT_FLOAT_EQ(At("Car").Position().y, 0.8f);
    Tap(kPause);
    RunFrames();
    Tap(At("Hud/PausePanel/Restart"));
    RunSeconds(1.5f);
    EXPECT_EQ(CarController::posY, CarController::kNearestLaneY);
    EXPECT_FLOAT_EQ(At("Car").Position().y, -0.8f);
    Tap(kAboveTheRoad);
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(At("Car").Position().y, 0);
}

TEST(Road, AHandShowsHowToSteerUntilTheFirstTouch) {
    StartOnAnEmptyRoad();
    const auto is_shown = [] { return At("Hud/SafeArea/Up/Hint").IsActive(); };
    ASSERT_TRUE(RunUntil(is_shown, 3));
    Tap(kUp);
    EXPECT_FALSE(RunUntil(is_shown, 10));
}

TEST(Road, OffersAScenesBindingsMoreThanThisSceneUses) {
    StartOnAnEmptyRoad();
    const auto call = [](const char* operation) { Schema::FindOperation(At("Hud"), operation)(); };
    // From the lowest lane the first down has no effect, so y goes -0.8, -0.8, 0, 0.8 and ends at
    // 0.
    for (const char* step : {"BtnDownMove", "BtnUpMove", "BtnUpMove", "BtnDownMove"}) call(step);
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(At("Car").Position().y, 0);

    At<ButtonBase>(kUp).SetInteractable(false);
    Tap(kUp);
    EXPECT_THAT(Traced("sound", "name"), testing::Not(testing::Contains("upDownCar")));

    std::string heard;
    auto& panel = At<PanelAlignUI>(kUp);
    CarSelector::OnCarSelected() += {kNoOwner, [&] { heard += "selected "; }};
    PanelAlignUI::OnHidePanel() += {kNoOwner, [&] { heard += "hiding "; }};
    panel.OnHidePanelComplete += {kNoOwner, [&] { heard += "hidden"; }};
    Tap("Car");
    panel.Hide();
    RunSeconds(1.1f);
    EXPECT_EQ(heard, "selected hiding hidden");

    call("BtnPause");
    call("BtnNextLevel");
    EXPECT_FALSE(Jov::PauseManager::IsPaused());

    Build("- {name: Rope, Rope: {OverflowMode: Shrink, nodes: [[0, 0, 0], [1, 2, 0], [4, 0, 0]]}}");
    EXPECT_EQ(At<Rope>("Rope").nodes.size(), 3u);
}

TEST(Road, AHitSlowsThePlayerAndTheOtherCarLeavesReadyForNextTime) {
    StartOnAnEmptyRoad();
    const auto& car = At<CarController>("Car");
    // The second round reuses the same car, which works only if the first left its scale and state
    // restored and the player's speed recovered.
    for (int hit = 0; hit < 2; ++hit) {
        Object& other = PutInTheWay("Cars/First");
        EXPECT_NEAR(car.speed, 3, 0.05f);
        RunFrames(60);
        EXPECT_FALSE(other.IsActiveSelf());
        EXPECT_EQ(other.Find("Picture")->LocalScale(), Vec2(0.58f));
        other.SetParent(&At("Segments/Second/Cars"));
        RunFrames(442);
        EXPECT_GE(car.speed, 8);
    }
}

TEST(Road, NothingAppearsOrJumpsInViewAndTheRoadHasNoGaps) {
    StartGame("Road");
    RunFrames(2);
    constexpr float kHalfWidestView = 10.8f;
    constexpr float kSegmentLength = 12.6f;
    std::map<const Object*, Vec2> seen;
    for (int frame = 0; frame < 29 * 60; ++frame) {
        const float camera_x = At("Camera").Position().x;
        for (const OtherCar* other : At("Segments").GetAllInChildren<OtherCar>()) {
            const Vec2 place = other->Owner().Position();
            const Vec2 before = std::exchange(seen[&other->Owner()], place);
            // A move of more than 1 unit in a frame is a jump and has to happen out of view. A car
            // first met in a later frame is compared with the map's default Vec2, so its
            // appearance is normally held to the same rule. Frame 0 has nothing to compare with.
            if (frame == 0 || Distance(place, before) < 1) continue;
            EXPECT_GT(place.x - camera_x, kHalfWidestView + 1.5f);
        }
        std::set<float> starts;
        for (const Object* segment : At("Segments").Children())
            starts.insert(segment->Position().x - camera_x);
        ASSERT_LT(*starts.begin(), -kHalfWidestView);
        // The set is sorted, so its ends are the first and last segment. Four segments without a
        // gap start 3 * 12.6 = 37.8 units apart from first to last.
        ASSERT_NEAR(*starts.rbegin() - *starts.begin(), 3 * kSegmentLength, 0.001f);
        RunFrames();
    }
}

TEST(Road, ClocksLengthenTheRunToAMinuteAndRestartAFullDial) {
    StartOnAnEmptyRoad();
    const auto& dial = At<UiImage>("Hud/SafeArea/Timer/Dial/Spent").fill;
    Collect("Clock");
    ASSERT_TRUE(RunUntilTimeLeft(0.5f));
    EXPECT_EQ(dial.amount, 1);
    Collect("Clock");
    RunSeconds(1);
    // The dial was full before this clock; now it has begun again, measured against 5.5 s, and
    // stands at about 0.36.
    EXPECT_NEAR(dial.amount, 2 / 5.5f, 0.03f);
    EXPECT_EQ(At("Hud/Bonus").LocalScale(), Vec2(0));

    for (int clock = 3; clock <= 7; ++clock) Collect("Clock");
    ASSERT_TRUE(RunUntilTimeLeft(-1));
    EXPECT_EQ(WinText("Time"), "1:00");
}

TEST(Road, ADamagedCoinTotalCountsFromZeroOrFromItsMost) {
    // A negative total counts as zero. The largest int is first brought down to 1'000'000'000,
    // since adding 5 to it directly would overflow.
    for (const auto& [stored, saved] : {std::pair{-7, 5},
                                        {std::numeric_limits<int>::min(), 5},
                                        {std::numeric_limits<int>::max(), 1'000'000'005}}) {
        Preferences::SetInt("COINS", stored);
        Coins::currentCoins = 5;
        Coins::SaveCoins();
        EXPECT_EQ(Preferences::GetInt("COINS"), saved) << stored;
    }
}

TEST(Road, CoinsAreSavedOnceAtTheEndAndEachRunCountsItsOwn) {
    Preferences::SetInt("COINS", 12);
    // A leftover from before the run, which the start has to reset: otherwise 12 + 9 + 5 = 26
    // would be saved instead of 17.
    Coins::currentCoins = 9;
    StartOnAnEmptyRoad();
    for (int coin = 0; coin < 5; ++coin) Collect("Coin1");
    EXPECT_EQ(At<UiText>("Hud/SafeArea/Coins/Count").text, "5");
    ASSERT_TRUE(RunUntilTimeLeft(-1));
    EXPECT_EQ(Preferences::GetInt("COINS"), 17);
    EXPECT_EQ(WinText("Coins"), "5");
    EXPECT_EQ(WinText("Time"), "0:30");
    EXPECT_FALSE(EngineIsHeard());
}

TEST(Road, ThePauseHoldsTheRunAndLeadsOnAfreshOrHome) {
    StartOnAnEmptyRoad();
    const auto choose = [](const std::string& button) {
        Tap(kPause);
        RunFrames();
        const float time_left = Timer::instance->CurrentTime();
        const Vec3 place = At("Car").Position();
        // A touch during the pause must neither move the car now nor be made up for later; the
        // lane is checked again after Resume.
        Tap(kAboveTheRoad);
        RunSeconds(2);
        EXPECT_EQ(Timer::instance->CurrentTime(), time_left);
        EXPECT_EQ(At("Car").Position(), place);
        Tap(At("Hud/PausePanel/" + button));
        RunSeconds(1.5f);
        EXPECT_FALSE(Jov::PauseManager::IsPaused());
    };
    choose("Resume");
    EXPECT_EQ(CarController::posY, CarController::kNearestLaneY);
    // Resume carries the old clock on: 28.5 s less the 1.5 s run in choose is about 27. Restart
    // begins a new one, which stands at 28.5 after the same 1.5 s.
    EXPECT_LT(Timer::instance->CurrentTime(), 27.1f);
    choose("Restart");
    EXPECT_NEAR(Timer::instance->CurrentTime(), 28.5f, 0.1f);
    EXPECT_TRUE(EngineIsHeard());
    choose("Exit");
    EXPECT_TRUE(IsIn("Hangar"));
    EXPECT_FALSE(EngineIsHeard());
}

// The back key is the pause button: the way home stays behind the pause panel.
TEST(Road, TheBackKeyPausesAndResumesButNotOnceTheRunIsWon) {
    StartOnAnEmptyRoad();
    TapKey("escape");
    RunFrames();
    EXPECT_TRUE(Jov::PauseManager::IsPaused());
    EXPECT_TRUE(IsIn("Road"));
    const float time_left = Timer::instance->CurrentTime();
    RunSeconds(1);
    EXPECT_EQ(Timer::instance->CurrentTime(), time_left);
    TapKey("escape");
    RunSeconds(1);
    EXPECT_FALSE(Jov::PauseManager::IsPaused());
    EXPECT_LT(Timer::instance->CurrentTime(), time_left);
    ASSERT_TRUE(RunUntilTimeLeft(0));
    RunSeconds(1);
    TapKey("escape");
    RunSeconds(1);
    EXPECT_FALSE(Jov::PauseManager::IsPaused());
    EXPECT_TRUE(IsIn("Road"));
}

// The way home is behind the pause button while the car drives, and on the win panel at the end.
TEST(Road, CanBeLeftAtAnyMoment) {
    ExpectLeavingWorksAtAnyMoment("Road", 2.3f, [] {
        // The win button comes first, and pause is tapped only when the win button cannot be
        // touched. If neither can, a single frame passes so that the game still moves on.
        for (const char* button : {kWinButton, kPause}) {
            const Object* shown = World::ActiveScene().Find(button);
            if (!shown || !playtest::TouchPoint(*shown)) continue;
            Tap(button);
            RunSeconds(0.5f);
            return;
        }
        RunFrames();
    });
}

TEST(Road, APauseInTheLastFramePutsOffTheWin) {
    StartOnAnEmptyRoad();
    Press(kPause);
    // The button acts on release, so holding it until the clock reaches zero makes the pause and
    // the win fall together. The pause goes first, and the win panel waits for Resume.
    ASSERT_TRUE(RunUntilTimeLeft(0));
    Release();
    RunSeconds(1);
    EXPECT_FALSE(playtest::TouchPoint(At(kWinButton)));
    Tap("Hud/PausePanel/Resume");
    RunSeconds(1);
    EXPECT_TRUE(playtest::TouchPoint(At(kWinButton)));
}

TEST(Road, ThePauseButtonIsDeadOnceTheRunIsWon) {
    StartOnAnEmptyRoad();
    ASSERT_TRUE(RunUntilTimeLeft(0.1f));
    Press(kPause);
    // Here IsPause turns true because the run is won, not through the button, which is still held.
    // Its release may click but must not pause the game.
    ASSERT_TRUE(RunUntil([] { return At<ButtonController>("Hud").IsPause(); }));
    Release();
    EXPECT_THAT(Traced("sound", "name"), testing::Contains("Button - Click"));
    EXPECT_FALSE(Jov::PauseManager::IsPaused());
    // Nor may a resume, bound anywhere, drive on behind the win panel.
    Schema::FindOperation(At("Hud"), "BtnResume")();
    const Vec3 halted = At("Car").Position();
    RunSeconds(1);
    EXPECT_TRUE(At<ButtonController>("Hud").IsPause());
    EXPECT_EQ(At("Car").Position(), halted);
    Tap(kWinButton);
    EXPECT_TRUE(RunUntil([] { return IsIn("Hangar"); }, 3));
}

}  // namespace
}  // namespace game
