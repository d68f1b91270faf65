// Damages that the shop can repair although none of the six plans has them.
#include "engine/platform/preferences.h"
#include "game/stations/tyres/game_manager.h"
#include "tests/support/play.h"
#include "tests/support/touch.h"

namespace test {
namespace {

using namespace game::TireService_2;
using enum TypeDamage;
using testing::Contains;
using testing::Each;

// These are names of slots and, at the same time, of the attachment a sound tyre shows there. A
// slot whose attachment equals its own name is therefore repaired, and an empty one has no wheel
// on it.
constexpr const char* kFrontTyre = "koleso per zdute";
constexpr const char* kBackTyre = "koleso zad zdute";

const GameManager& Shop() {
    return At<GameManager>("Director");
}

const std::string& Tyre(const char* slot) {
    return Shop().CurrentCar().CarAnimation().Attachment(slot);
}

Vec2 Axle(const std::string& path) {
    return Shop().CurrentCar().Owner().Find(path)->Position();
}

// The plan takes the first place in the shared list, and the saved index 0 selects it. Both have
// to be set before the scene starts, as the shop picks its plan from them.
void VisitWith(const ListDamagesCreator::Plan& plan) {
    ListDamagesCreator::Plans().front() = plan;
    Preferences::SetInt("CurrentTaskTireService", 0);
    StartGame("TireService");
}

// The scene is laid out for the front wheel.
void MoveToTheOtherEnd(std::initializer_list<const char*> paths) {
    for (const char* path : paths) {
        // Negating x in both position and scale mirrors an object about x = 0: one at x = 3 that
        // faces left ends at x = -3 and faces right.
        At(path).SetPosition(At(path).Position() * Vec3(-1, 1, 1));
        At(path).SetLocalScale(At(path).LocalScale() * Vec2(-1, 1));
    }
}

// A failed ASSERT leaves only this helper, not the test that called it, so the lines after a call
// still run. The tyres are compared before the wait for the road, while the car is still in the
// shop's scene.
void ExpectLeavesOnSoundTyres() {
    ASSERT_TRUE(PlayUntil([] { return std::ranges::count(Traced("sound", "name"), "n-24") > 0; }, 120));
    EXPECT_EQ(Tyre(kFrontTyre), kFrontTyre);
    EXPECT_EQ(Tyre(kBackTyre), kBackTyre);
    EXPECT_TRUE(RunUntil([] { return IsIn("Road"); }, 10));
}

class MissingBolts : public testing::TestWithParam<int> {};

TEST_P(MissingBolts, AreCountedAloudOfferedAndTightened) {
    const int missing = GetParam();
    VisitWith({missing == 1 ? Wheel_1_Bolt : Wheel_3_Bolts, Normal, Normal, Normal});
    ASSERT_TRUE(PlayUntil([] { return At("CloseUp").IsActive(); }));
    RunSeconds(2);
    int offered = 0;
    for (const auto& bolt : Shop().CurrentCar().Bolts()) {
        const bool on_panel = At("CloseUp/Bench/" + bolt->Name()).IsActive();
        // A bolt is active either on the car or on the panel, never on both and never on neither,
        // which makes the number offered equal to the number missing.
        EXPECT_NE(on_panel, bolt->IsActive());
        offered += on_panel;
    }
    EXPECT_EQ(offered, missing);

    int tightened = 0;
    At<game::ScrewManager>("Director").ScrewedBolt +=
        {kNoOwner, [&](const std::string&, Object&) { ++tightened; }};
    ExpectLeavesOnSoundTyres();
    EXPECT_EQ(tightened, missing);
    EXPECT_THAT(Traced("sound", "name"), Contains(missing == 1 ? "n-64" : "n-62"));
}
INSTANTIATE_TEST_SUITE_P(OneOrThree, MissingBolts, testing::Values(1, 3));

TEST(BackWheel, ATornOneIsLiftedAboutTheFrontAxleAndSwapped) {
    VisitWith({Normal, Broken, Normal, Normal});
    At("HelpImages/jack_rightSide").SetPosition(Vec3(-2.7f, -2.25f, 0));  // under the back bumper
    // The axle positions serve as the reference for the lift, so they are taken once the shop
    // awaits a tool and before anything is raised.
    ASSERT_TRUE(RunUntil([] { return Shop().AwaitedAt() != nullptr; }));
    const Vec2 front = Axle("FrontAxle"), back = Axle("FrontAxle/BackAxle");

    // The car turns about its front axle, so at almost 10 degrees that axle has not moved at all,
    // while the back one has risen by more than 0.7.
    ASSERT_TRUE(
        PlayUntil([] { return Shop().CurrentCar().Owner().Find("FrontAxle")->LocalAngle() > 9.9f; }, 20));
    EXPECT_EQ(Axle("FrontAxle"), front);
    EXPECT_GT(Axle("FrontAxle/BackAxle").y, back.y + 0.7f);

    // Waits for whichever wheel comes off first. The front one still being on then proves that it
    // was the back one.
    ASSERT_TRUE(PlayUntil([] { return Tyre(kBackTyre).empty() || Tyre(kFrontTyre).empty(); }, 60));
    EXPECT_EQ(Tyre(kFrontTyre), kFrontTyre);
    ASSERT_TRUE(PlayUntil([] { return !At("CloseUp").IsActive(); }, 60));
    EXPECT_TRUE(PlayUntil([&] { return Distance(Axle("FrontAxle/BackAxle"), back) < 0.001f; }, 20));
    ExpectLeavesOnSoundTyres();
}

TEST(BackWheel, AFlatOneSwellsBurstsAndIsFilledByAMirroredCompressor) {
    VisitWith({Normal, Normal, Normal, BlowAway});
    MoveToTheOtherEnd({"HelpImages/compressor_leftSide_frontWheel", "Hose", "Air", "Burst"});
    // The new name makes this the back wheel's place. It can only be given after the move above,
    // which still looks the object up by its old name.
    At("HelpImages/compressor_leftSide_frontWheel").SetName("compressor_leftSide_backWheel");
    ASSERT_TRUE(RunUntil([] { return Shop().AwaitedAt() != nullptr; }));
    Tap("compressor");
    RunSeconds(1.5f);
    EXPECT_LT(At("compressor/Outlet").Position().x, At("compressor").Position().x);

    std::vector<std::string> front, back;
    Press(At<game::ControlPanel>("CompressorRemote/Remote").UpButton());
    ASSERT_TRUE(RunUntil([&] {
        front.push_back(Tyre(kFrontTyre));
        // The back tyre is noted only when it changes, the front one at each check, so a single
        // wrong frame at the front would show. The list may hold more than the four expected
        // looks, hence a superset and not an exact match.
        if (back.empty() || back.back() != Tyre(kBackTyre)) back.push_back(Tyre(kBackTyre));
        return At("Burst").IsActive();
    }));
    Release();
    RunSeconds(1);
    EXPECT_THAT(front, Each(kFrontTyre));
    EXPECT_THAT(back,
                testing::IsSupersetOf({"koleso zad zdute3", "koleso zad zdute1", kBackTyre, "swollen"}));
    EXPECT_EQ(Tyre(kBackTyre), "");
    ExpectLeavesOnSoundTyres();
}

}  // namespace
}  // namespace test
