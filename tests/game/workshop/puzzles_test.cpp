/*
 * Tests the workshop's cogwheel and wire puzzles, by touch within the game and in small scenes
 * built from text. OpenPuzzle enters the engine bay, swaps in the wanted level and opens the
 * puzzle's screen; the Cogwheels and Wires fixtures build on it. The cogwheel tests place wheels
 * from the tray on numbered axes and read speeds, positions and the count of wins.
 * BuildCogwheelPuzzle sets up a manager without the game to test levels that cannot be finished.
 * The wire tests turn tiles by tapping and check that their outlets meet.
 */
#include "game/tutorial/finger_swipe.h"
#include "tests/game/workshop/workshop.h"

namespace test {
namespace {

// Goes to the puzzle's screen with that level in place of the one that was drawn.
template <class Puzzle>
Puzzle& OpenPuzzle(const char* part, const char* button, const std::string& screen, int level) {
    OpenEngineBay(part);
    auto& puzzle = At<Puzzle>(screen + "/Manager");
    // The level is exchanged while the engine bay is still on screen and hidden again at once, so
    // that the button opens the puzzle in the usual way.
    puzzle.SetLevel(false, level);
    puzzle.HideCurrentLevel();
    Tap(button);
    // An expectation and not an assertion, because ASSERT_TRUE cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(RunUntil([&] { return IsShown(screen); }));
    RunFrames(2);
    return puzzle;
}

class Cogwheels : public testing::TestWithParam<int> {
protected:
    // Level 0 is laid out for sizes 2, 1 and 0.
    void Open(int level = 0) {
        puzzle = &OpenPuzzle<Workshop::CogwheelManager>("motor", "EngineBay/FixMotor", "Cogwheels", level);
        // The puzzle is named as the handler's owner. The count lives in the fixture, so a test
        // can see a win reported twice.
        puzzle->GameOverEvent += {puzzle, [this] { ++wins; }};
    }
    // Axes are numbered from 0, and at() throws for a number that the level does not have.
    AxisController& Axis(int index) const { return *puzzle->Axes().at(index); }
    static Object& InTray(int size) { return At(fmt::format("Cogwheels/cog_{}", size)); }
    // The size comes first, then the axis: Place(0, 2) drags the wheel of size 0 to the third
    // axis. The wheel in the tray is dragged, but the axis holds a copy of it.
    void Place(int size, int axis) const { Drag(InTray(size), Axis(axis), 4); }
    float SpeedOn(int axis) const { return Axis(axis).ActiveCogwheel()->speed; }

    Workshop::CogwheelManager* puzzle = nullptr;
    int wins = 0;
};

// How far through a tooth's period the cogwheel is, looking towards the other: 0 on a tooth, 0.5 in a gap.
float PhaseTowards(const TorqueScript& cogwheel, const TorqueScript& other) {
    const float bearing = AngleOf(other.Owner().Position() - cogwheel.Owner().Position());
    // The bearing less the wheel's own turn, counted in teeth, with whole teeth dropped. With 10
    // teeth, a bearing of 90 and no turn it is 2.5, so 0.5: a gap faces the other wheel.
    return glm::fract((bearing - cogwheel.Owner().Angle()) * static_cast<float>(cogwheel.CogQuantity) / 360);
}

TEST_P(Cogwheels, EveryLevelIsSolvedByTouchAndItsTeethMesh) {
    Open(GetParam());
    ASSERT_TRUE(PlayUntil([&] { return puzzle->IsSolved(); }, 30));
    RunSeconds(1.5f);
    // Neighbours on the list of axes are compared in pairs, so the wheels must form one chain in
    // the order of their axes.
    for (int i = 1; i < std::ssize(puzzle->Axes()); ++i) {
        const TorqueScript& a = *Axis(i - 1).ActiveCogwheel();
        const TorqueScript& b = *Axis(i).ActiveCogwheel();
        EXPECT_NEAR(Distance(a.Owner().Position(), b.Owner().Position()), a.RadiusJoin() + b.RadiusJoin(),
                    0.02);
        // Where teeth mesh, one wheel's tooth meets the other's gap, so the phases add up to a
        // half: 0 and 0.5, or 0.2 and 0.3. As the wheels turn opposite ways the sum holds while
        // they run, and fract takes 0.7 and 0.8 back to 0.5.
        EXPECT_NEAR(glm::fract(PhaseTowards(a, b) + PhaseTowards(b, a)), 0.5, 0.1);
    }
    // The win is reported a while after the puzzle is solved, by 2.1 seconds here.
    RunSeconds(0.6f);
    EXPECT_EQ(wins, 1);
}
INSTANTIATE_TEST_SUITE_P(Levels, Cogwheels, testing::Range(0, 4));

TEST_F(Cogwheels, ARemovalStopsTheRestAndASecondWinIsNotReported) {
    Open();
    // The train is filled from its far end, so nothing turns until the driving wheel arrives on
    // axis 0.
    Place(0, 2);
    Place(1, 1);
    EXPECT_EQ(SpeedOn(1), 0);
    Place(2, 0);
    EXPECT_FLOAT_EQ(SpeedOn(0), 20);
    // The last wheel runs at about 11.1 against the driver's 20. The sign is the same because the
    // wheel between them reverses the turn twice.
    EXPECT_FLOAT_EQ(SpeedOn(2), 20.0f * 10 / 18);

    // Tapping an axis takes its wheel off. The driver keeps its speed, but the wheel beyond the
    // gap has to stop.
    Tap(Axis(1));
    EXPECT_FLOAT_EQ(SpeedOn(0), 20);
    EXPECT_EQ(SpeedOn(2), 0);
    Place(1, 1);  // while its copy is still falling
    EXPECT_GT(SpeedOn(2), 0);
    RunSeconds(2.5f);
    EXPECT_LT(Distance(Axis(1).ActiveCogwheel()->Owner().Position(), Axis(1).Owner().Position()), 0.01f);
    // The train was complete twice and still gives one win.
    EXPECT_EQ(wins, 1);
    // One sound for each placement: three at first and one for the wheel put back.
    EXPECT_EQ(TimesHeard("cogwheel"), 4);
}

TEST_F(Cogwheels, NoMistakeLosesACogwheel) {
    Open();
    // Read before the first drag, since the tray's wheel moves with the finger and has to return
    // to exactly this place.
    const Vec2 home = InTray(3).Position();
    const auto is_at_home = [&] {
        // Each call lets 1.5 seconds pass for the way back. The wheel must then be shown, in its
        // place and back at the tray's scale of one half.
        RunSeconds(1.5f);
        return InTray(3).IsActive() && Distance(InTray(3).Position(), home) < 0.01f &&
               InTray(3).Scale().x == 0.5f;
    };
    Drag(InTray(3), Spot::InWorld({-5, 3}));
    EXPECT_TRUE(is_at_home());

    // The stray carries the tag of an axis's target but belongs to no axis. A wheel dropped on it
    // must go home, and its collider must stay enabled for other drops.
    Build(
        "[{name: Stray, at: [-5, 3], tag: CogwheelTarget, CircleCollider: {radius: 0.8, touchable: false}}]");
    Drag(InTray(3), "Stray");
    EXPECT_TRUE(is_at_home());
    EXPECT_TRUE(At<Collider>("Stray").IsEnabled());

    Place(3, 0);
    // This reference outlives the wheel's time on the axis: after the tap the copy is switched off
    // but can still be asked for its state.
    const TorqueScript& copy = *Axis(0).ActiveCogwheel();
    EXPECT_FALSE(InTray(3).IsActive());
    Tap(Axis(0));
    EXPECT_TRUE(is_at_home());
    EXPECT_FALSE(copy.Owner().IsActive());

    // A second target lets another size take an occupied axis.
    Place(3, 0);
    At("Stray").SetPosition(Axis(0).Owner().Position());
    // Size 2 takes the axis from size 3, which must return to the tray while its copy stops
    // turning.
    Place(2, 0);
    EXPECT_TRUE(is_at_home());
    EXPECT_EQ(copy.speed, 0);
    // After all these mistakes the tray must still hold what the level needs.
    EXPECT_TRUE(PlayUntil([&] { return puzzle->IsSolved(); }, 30));
}

TEST_F(Cogwheels, TheHintWaitsOutADragAndPointsAtAWrongCogwheel) {
    const float wait = HintWait();
    Open();
    Press(InTray(3));
    // A held wheel is no rest, so even a second more than the wait brings no finger.
    RunSeconds(wait + 1);
    EXPECT_FALSE(IsShown("Cogwheels/Finger"));
    // Level 0 has no axis for size 3, so the wheel is wrong wherever it is put. The hint first
    // asks for a tap that removes it and then changes to the swipe.
    MoveTo(Axis(2), 4);
    Release();
    RunSeconds(wait + 0.2f);
    ASSERT_TRUE(IsShown("Cogwheels/Finger/Tap"));
    Tap("Cogwheels/Finger/Tap");
    RunFrames(2);
    EXPECT_FALSE(Axis(2).ActiveCogwheel());
    EXPECT_TRUE(At<FingerSwipe>("Cogwheels/Finger/Swipe").FingerState());
}

std::vector<Log::Entry> axis_lines;

// A free function, so that the same pointer can be taken off the log stream again. The lines it
// keeps go into the variable above.
void KeepAxisLine(const Log::Entry& entry) {
    if (entry.text.ends_with("назначь номер оси!")) axis_lines.push_back(entry);
}

// A cogwheel puzzle with a tray of sizes 0 to 2 and the levels that cannot be finished, then those.
Workshop::CogwheelManager& BuildCogwheelPuzzle(const std::string& levels) {
    // The given text is placed inside the list of levels, so it must be empty or begin with a
    // comma. With ", workshop/cogwheel_level_1" the list has six levels, and the one that can be
    // finished is number 5.
    Build(R"(
- {name: Camera, tag: MainCamera, at: [0, 0, -10], Camera: {size: 5}}
- name: Cogwheels
  children:
    - name: Manager
      Workshop::CogwheelManager:
        cameraMain: Camera
        levelPosition: .
        levels: [test/cogwheels_unknown, test/cogwheels_twice, test/cogwheels_apart, test/cogwheels_no_main,
                 test/cogwheels_near)" +
          levels + R"(]
        cogwheelsControllers: [../cog_0, ../cog_1, ../cog_2]
        stars: ../Applause/Stars
        wellDone: ../Applause/WellDone
    - {name: Applause, template: workshop/applause}
    - {template: workshop/tray_cogwheel, with: {size: 0}}
    - {template: workshop/tray_cogwheel, with: {size: 1}}
    - {template: workshop/tray_cogwheel, with: {size: 2}}
)");
    return At<Workshop::CogwheelManager>("Cogwheels/Manager");
}

// The hints lead the child to the cogwheels a level was laid out for; a level that cannot be finished
// with them would hold the visit for ever. It is named, and the next level that can be is played.
TEST(CogwheelManager, ALevelThatCannotBeFinishedIsNamedAndTheNextOneIsPlayed) {
    auto& puzzle = BuildCogwheelPuzzle(", workshop/cogwheel_level_1");
    // The messages stand in the order of the levels in the built scene, so an index into this
    // array is also the level's number.
    const char* faults[] = {
        "templates/test/cogwheels_unknown.yaml:1: the axis of 'Seat3' is laid out for 'cog_3', which is "
        "no cogwheel of the tray",
        "templates/test/cogwheels_twice.yaml:1: the axes of 'Seat2' and 'Seat3' are both laid out for "
        "'cog_1', of which the tray has one",
        "templates/test/cogwheels_apart.yaml:1: the drive does not reach the axis of 'Seat3'",
        "templates/test/cogwheels_no_main.yaml:1: no main axis turns its cogwheel",
        "templates/test/cogwheels_near.yaml:1: the cogwheels of 'Seat2' and 'Seat3' stand 2.13335 apart, "
        "within "
        "the 3.9 at which they mesh",
    };
    // Describes the level in play by its seats and not by its number, which shows whether another
    // level was taken in place of the one asked for.
    const auto layout = [&] {
        std::vector<std::tuple<std::string, Vec2, bool>> seats;
        for (const auto& axis : puzzle.Axes())
            seats.emplace_back(axis->IntendedCogwheel(), axis->Owner().Position(), axis->mainAxis);
        return seats;
    };
    // The count of faults, 5, is the index of the level after them. It can be finished, so the
    // others are not tried and no error is logged.
    puzzle.SetLevel(false, std::ssize(faults));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    const auto shipped = layout();
    for (int level = 0; level < std::ssize(faults); ++level) {
        puzzle.SetLevel(false, level);
        // That level first, then the others in their order.
        std::vector<std::string> expected{faults[level]};
        // Asking for level 2 is expected to name 2, 0, 1, 3 and 4 before the good level is found.
        for (int other = 0; other < std::ssize(faults); ++other) {
            if (other != level) expected.push_back(faults[other]);
        }
        for (std::string& fault : expected) fault += ", so the level cannot be finished";
        EXPECT_THAT(TakeErrors(), testing::ElementsAreArray(expected)) << level;
        EXPECT_EQ(layout(), shipped) << level;
        RunFrames();
    }
}

// The visit goes on rather than wait on a puzzle without an end.
TEST(CogwheelManager, WhenNoLevelCanBeFinishedThePuzzleIsWonOnceItIsShown) {
    auto& puzzle = BuildCogwheelPuzzle("");
    int wins = 0;
    puzzle.GameOverEvent += {kNoOwner, [&] { ++wins; }};
    // All five levels are tried and named, and none is left to play.
    puzzle.SetLevel(true, 0);
    EXPECT_EQ(TakeErrors().size(), 5);
    // A puzzle that has not been shown must not be won, however long that lasts. Once shown it is
    // won within 2.1 seconds, and showing it again adds no second win.
    RunSeconds(3);
    EXPECT_EQ(wins, 0);
    puzzle.ShowCurrentLevel();
    RunSeconds(2.1f);
    EXPECT_EQ(wins, 1);
    puzzle.ShowCurrentLevel();
    RunSeconds(3);
    EXPECT_EQ(wins, 1);
}

// A scene gives the driving wheel's speed from 1 to 20; beyond, the train would blur or turn back.
TEST(CogwheelManager, ASpeedBeyondTwentyOrBelowOneCostsItsLine) {
    // The change has to be in place before the game reads the scene.
    const ChangedAsset changed("scenes/Workshop.yaml", "Speed: 20", "Speed: -20");
    StartGame("Workshop");
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::EndsWith("'-20' is outside the range 1 to 20")));
}

TEST(AxisController, AnUnnumberedAxisSaysSoEachTimeItIsEnabledAndStillGivesUpItsCogwheel) {
    // The handler is added before the scene is built, so that the first enabling is heard too.
    Log::Stream() += &KeepAxisLine;
    Build(R"(
      - {name: Camera, template: scenery/camera}
      - {name: Seat, template: workshop/axis, with: {number: 0}}
    )");
    RunFrames();
    auto& axis = At<AxisController>("Seat/Axis");
    // Off and on again makes the second enabling, which gives the two lines expected below.
    axis.Owner().SetActive(false);
    axis.Owner().SetActive(true);
    Log::Stream() -= &KeepAxisLine;
    ASSERT_EQ(axis_lines.size(), 2);
    for (const Log::Entry& line : axis_lines) {
        EXPECT_EQ(line.level, Log::Level::Info);
        EXPECT_EQ(line.text, "Axis (AxisController)назначь номер оси!");
    }

    std::vector<int> removed;
    axis.RemovedCogwheelEvent += {&axis, [&](int number) { removed.push_back(number); }};
    // The wheel is put on the axis by calls, without a drag. The tap must still clear the axis and
    // report its number, 0.
    TorqueScript& cogwheel = *axis.GetCogwheel("cog_0");
    cogwheel.Show();
    axis.SetActiveCogwheel(&cogwheel);
    Tap(axis.Owner());
    EXPECT_FALSE(axis.ActiveCogwheel());
    EXPECT_EQ(removed, std::vector{0});
}

TEST(DragCogWheel, ReportsADropOnATargetAndOtherwiseGoesHome) {
    Build(R"(
      - {name: Camera, template: scenery/camera}
      - {name: Target, at: [4, 0], tag: Axle, CircleCollider: {radius: 1, touchable: false}}
      - {name: Prize, active: false}
      - name: Wheel
        CircleCollider: {radius: 1}
        DragCogWheel: {_camera: Camera, collider: ., TargetTag: Axle, onDragCogWheel: {on: Prize, call: SetActive, with: true}}
    )");
    RunFrames();
    Drag("Wheel", Spot::InWorld({-4, 0}));
    RunSeconds(0.6f);
    // The wheel was built without a position, so its home is the origin.
    EXPECT_EQ(At("Wheel").Position(), Vec3(0));
    EXPECT_FALSE(IsShown("Prize"));

    // The target is found by its tag Axle. The drop calls SetActive(true) on Prize and switches
    // the target's collider off, so it takes no second wheel.
    Drag("Wheel", "Target");
    EXPECT_TRUE(IsShown("Prize"));
    EXPECT_FALSE(At<Collider>("Target").IsEnabled());
}

class Wires : public testing::TestWithParam<int> {
protected:
    void Open(int level) {
        OpenPuzzle<Workshop::PipingManager>("battery", "EngineBay/FixWire", "Wires", level);
    }
};

// Where the wire leaves the tile as it stands.
std::vector<Vec2> Outlets(const PipingInfo& tile) {
    // The sides are in degrees, measured on the unturned tile. A cross has no entry, so at() would
    // throw for one.
    const std::map<PipingType, std::vector<float>> sides{{PipingType::pipe, {0, 180}},
                                                         {PipingType::angle, {0, 90}},
                                                         {PipingType::triangle, {0, 90, 180}},
                                                         {PipingType::start_end, {0}}};
    std::vector<Vec2> outlets;
    for (const float side : sides.at(tile.Type())) {
        // A side of 90 gives the point (0, 1.1) on the tile, which its transform then turns and
        // moves into the world, so the outlets follow the tile's present position.
        outlets.push_back(tile.Owner().LocalToWorld().Point(Rotated({1.1f, 0}, side)));
    }
    return outlets;
}

TEST_P(Wires, EveryLevelIsSolvedByTouchIntoAnUnbrokenWire) {
    Open(GetParam());
    ASSERT_TRUE(PlayUntil([] { return TimesHeard("StarsSound") == 1; }, 30));
    RunSeconds(2.8f);
    EXPECT_TRUE(IsShown("Wires/Lamp/Rays"));

    std::vector<Vec2> outlets;
    for (const auto* tile : World::FindAll<PipingInfo>())
        std::ranges::copy(Outlets(*tile), std::back_inserter(outlets));
    for (const Vec2& outlet : outlets) {
        // Each outlet finds itself and the one it joins, so 2 is right. A count of 1 would be a
        // loose end and 3 or more a crowded joint.
        EXPECT_EQ(std::ranges::count_if(outlets, [&](Vec2 other) { return Distance(outlet, other) < 0.01f; }),
                  2);
    }
    // The engine bay is back 4.2 seconds after the stars were heard, with the battery mended.
    RunSeconds(1.4f);
    EXPECT_TRUE(IsShown("EngineBay/Parts"));
    EXPECT_FALSE(At<DetailController>("EngineBay/Parts/battery").Broken());
    EXPECT_TRUE(World::FindByName("Inside")) << "the hood is still open";
}
INSTANTIATE_TEST_SUITE_P(Levels, Wires, testing::Range(0, 3));

TEST_F(Wires, ASkippedLevelLeadsBackToTheEngineBayWithoutTheLamp) {
    Open(0);
    At<Workshop::PipingManager>("Wires/Manager").GameOverEditor();
    // The screen must stay at 2.8 seconds and be gone by 3.2, with the lamp dark while it lasts.
    RunSeconds(2.8f);
    EXPECT_TRUE(IsShown("Wires"));
    EXPECT_FALSE(IsShown("Wires/Lamp/Rays"));
    RunSeconds(0.4f);
    EXPECT_TRUE(IsShown("EngineBay"));
}

TEST_F(Wires, ACrossIsRightOnlyAtAFullTurnAndAnEndTurnsButStaysRight) {
    Open(0);
    Build(R"(
      - {name: Cross, template: workshop/wire_tile, at: [-4.4, 1.6], with: {type: cross}}
      - {name: LooseEnd, template: workshop/wire_tile, at: [4.4, -2.8], with: {type: start_end}}
    )");
    RunFrames();
    for (int taps = 1; taps <= 3; ++taps) {
        Tap("Cross");
        Tap("LooseEnd");
        RunSeconds(0.2f);
        // The cross comes right at the third tap and not before, while the loose end is right at
        // 90, 180 and 270 degrees alike.
        EXPECT_EQ(At<PipingInfo>("Cross").RightPosition(), taps == 3);
        EXPECT_TRUE(At<PipingInfo>("LooseEnd").RightPosition());
        EXPECT_EQ(At<PipingInfo>("LooseEnd").degrees, 90 * taps);
    }
    // The sound marks a tile that comes right, which happened once: the loose end was right all
    // along.
    EXPECT_EQ(TimesHeard("piping"), 1);
}

TEST_F(Wires, ARightTileOnlyWigglesAndTheHintMovesOn) {
    const float wait = HintWait();
    Open(0);
    const Object& pipe = *World::FindByName("Tile1");
    const Object& corner = *World::FindByName("Tile2");
    Tap(pipe);
    // A tap during the turn must not start another, so the sound is heard once and the pipe stops
    // where it is right.
    Tap(pipe);  // during the turn
    RunSeconds(0.2f);
    EXPECT_EQ(TimesHeard("piping"), 1);
    EXPECT_EQ(TimesHeard("detali no"), 0);

    Tap(pipe);
    RunSeconds(0.1f);
    // The tile is still wiggling, so this tap must be ignored too: one refusal is heard and the
    // angle returns to 180 exactly.
    Tap(pipe);  // on the way back
    RunSeconds(wait + 0.2f);
    EXPECT_EQ(TimesHeard("detali no"), 1);
    EXPECT_NEAR(pipe.Angle(), 180, 0.01);
    ASSERT_TRUE(IsShown("Wires/Finger"));
    // With the first tile right, the hand has to point at the next one that is still wrong.
    EXPECT_LT(Distance(At("Wires/Finger/Hand").Position(), corner.Position()), 0.5f);
}

}  // namespace
}  // namespace test
