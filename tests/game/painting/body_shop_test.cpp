/*
 * Plays the body shop, the scene RepairCar, from cutting out the broken panels through choosing
 * new parts and the colour to spraying and leaving. Helpers bring the game to a given stage, by
 * touch or through the automatic player, and the tests go on from there. Sounds mark the stages:
 * musorka comes once for each panel cut out, and n-35 when both parts are chosen.
 */
#include "engine/scene/stage.h"
#include "framework/core/pause_manager.h"
#include "game/stations/painting/body_shop/cut_hint.h"
#include "game/stations/painting/body_shop/game_manager.h"
#include "game/stations/painting/body_shop/part_card.h"
#include "game/stations/painting/paints.h"
#include "game/tutorial/idle_hint.h"
#include "tests/game/painting/shop_test.h"

namespace test {
namespace {

using namespace game;
using CutLine = game::Test::Test;
using game::Test::Outline;
using game::Test::Point;

// Needs a scene that already holds the car, as the result of Find is used unchecked; callers wait
// for it first.
const InitBrokenCar& Body() {
    return *World::Find<InitBrokenCar>();
}

int BrokenPanels() {
    int count = 0;
    for (int panel = 0; panel < InitBrokenCar::kPanels; ++panel)
        count += Body().IsDetailsInBrokenArray(panel);
    return count;
}

// Comes back until the client has two broken panels.
void StartWithTwoBrokenPanels() {
    StartGame("RepairCar");
    // The wait has to come before the count, which needs the car. If no car appears in time the
    // loop ends too, so the tests check what they need afterwards.
    while (RunUntil([] { return World::Find<InitBrokenCar>(); }) && BrokenPanels() < 2) {
        Stage::LoadNow("RepairCar");
    }
}

void PlayUntilColours() {
    StartWithTwoBrokenPanels();
    // A failure here leaves the helper alone, and the calling test goes on.
    ASSERT_TRUE(PlayUntil([] { return TimesHeard("n-35") > 0; }));
    RunSeconds(0.6f);
}

TEST(Outline, TheGrinderFacesThePanelFromEverySide) {
    // An opaque square of 41 by 41 pixels and its edge, one pixel wide. The edge has 160 pixels
    // and the outline about 40 points, so it keeps roughly one in four.
    Image panel(60, 60), border(60, 60);
    for (int y = 10; y <= 50; ++y) {
        for (int x = 10; x <= 50; ++x) {
            panel.At(x, y).a = 255;
            if (x == 10 || x == 50 || y == 10 || y == 50) border.At(x, y).a = 255;
        }
    }
    const Outline outline(border);
    EXPECT_NEAR(outline.Points().size(), 40, 2);
    // The finger is left of the panel, then at low y, then right of it; the last one is inside,
    // five pixels from the edge at y = 50. There too the angle has to point into the panel, not
    // away from the finger.
    for (const auto& [finger, angle] :
         {std::pair{Point(0, 31), 0}, {{31, 0}, 90}, {{59, 31}, 180}, {{31, 45}, -90}}) {
        // Compared as a turn, so that 180 and -180 count as the same direction.
        EXPECT_NEAR(ShortestTurn(Outline::AngleInto(panel, outline.SegmentNear(finger)), angle), 0, 0.01f);
    }
    // The chain is closed: beside its first point lies its last.
    EXPECT_EQ(outline.SegmentNear({11, 8}).m_Nearest2, outline.Points().back());
}

TEST(BodyShop, TheGrinderSnapsToTheLineAndCutsOnlyThere) {
    StartWithTwoBrokenPanels();
    ASSERT_TRUE(RunUntil([] { return World::Find<CutLine>(); }));
    RunFrames(2);
    const CutLine& line = *World::Find<CutLine>();
    Press("Grinder");
    RunSeconds(2);
    const Vec2 blade = At("Grinder").Position();
    EXPECT_TRUE(
        std::ranges::any_of(line.Track(), [&](Vec2 point) { return Distance(point, blade) < 0.05f; }));
    // A point 0.3 ahead of the blade, along the grinder's angle, must lie in the damaged part: the
    // grinder faces the panel and not away from it.
    EXPECT_TRUE(Body().FirstDamage().Overlaps(
        Rect::Around(blade + Rotated({0.3f, 0}, At("Grinder").Angle()), Vec2(0))));
    EXPECT_TRUE(At("Grinder/Spark").IsActive());
    EXPECT_GT(line.Progress(), 0);
    // The finger rests in one place, so 2 s of grinding cut a stretch of the line and not the
    // whole.
    EXPECT_LT(line.Progress(), 0.4f);
    Release();
    EXPECT_FALSE(At("Grinder/Spark").IsActive());
    EXPECT_THAT(Traced("stop", "name"), testing::Contains("Grinder"));
}

TEST(BodyShop, DecoysAreRefusedAndAUsedCardCannotCountTwice) {
    StartWithTwoBrokenPanels();
    ASSERT_TRUE(PlayUntil([] { return World::Find<DetailsControllerInPanel>(); }));
    RunSeconds(1.6f);
    EXPECT_EQ(TimesHeard("musorka"), 2);

    // The right cards are set aside, and the wrong ones are tapped first. Four refusals and two
    // right cards make six in all.
    std::vector<Spot> right;
    for (const auto* card : World::FindAll<DetailsControllerInPanel>()) {
        if (Body().ChekDetails(card->DetailID())) {
            right.emplace_back(*card);
        } else {
            Tap(*card);
        }
    }
    EXPECT_EQ(TimesHeard("detali no"), 4);
    ASSERT_EQ(right.size(), 2u);
    Tap(right[0]);
    // The second tap on a used card must not count as the second part, or n-35 would come here
    // already.
    Tap(right[0]);
    EXPECT_EQ(TimesHeard("n-35"), 0);
    Tap(right[1]);
    EXPECT_EQ(TimesHeard("n-35"), 1);
}

TEST(BodyShop, AChildWhoOnlyFollowsTheHandsGetsThrough) {
    StartWithTwoBrokenPanels();
    // Each dab cuts a stretch; a hand that went back over it would never lead to the end.
    for (int dab = 0; dab < 60 && TimesHeard("musorka") < 2; ++dab) {
        if (RunUntil([] { return World::Find<CutHint>(); }, 9))
            Tap(Spot::InWorld(World::Find<CutHint>()->Owner().Position()));
        RunFrames(2);
    }
    ASSERT_EQ(TimesHeard("musorka"), 2);

    const Object& hand = *World::Find<IdleHint>()->Owner().Find("Hand");
    for (int card = 0; card < 2; ++card) {
        ASSERT_TRUE(RunUntil([&] { return hand.IsActive(); }, 5));
        // The tap goes where the hand is, not to a card looked up by the test. That no refusal is
        // heard shows that the hand did not point at a decoy.
        Tap(Spot::InWorld(hand.Position()));
    }
    EXPECT_EQ(TimesHeard("detali no"), 0);
    EXPECT_FALSE(World::Find<IdleHint>());

    // The colour's hand rides on its button.
    const auto colour_hand = [] {
        // Looked up afresh at each call, because the hint for the cards is gone by now and the one
        // for the colours is another object.
        const IdleHint* idle = World::Find<IdleHint>();
        return idle && idle->Owner().Find("Hand")->IsActive() ? &idle->Owner() : nullptr;
    };
    ASSERT_TRUE(RunUntil([&] { return colour_hand() != nullptr; }, 5));
    EXPECT_TRUE(colour_hand()->IsWithin(At("Colors/Panel")));
    Tap(Spot::InWorld(colour_hand()->Position()));

    EXPECT_TRUE(SprayWhereTheFingerLeads());
}

TEST(BodyShop, OnlyTheCarsOwnColourIsTakenAndOnlyOnce) {
    PlayUntilColours();
    const CarColor own = Director().Car().ArrivalColor();
    // A wrong colour is answered with a mistake sound and a larger pot of the right colour, and
    // nothing is set out for painting.
    Pick(OtherThan(own));
    EXPECT_THAT(Traced("sound", "name"), testing::Contains(testing::StartsWith("mistake_")));
    RunSeconds(1);
    EXPECT_GT(Pot(own).LocalScale().x, 1);
    EXPECT_THAT(World::FindAll<ObjectToPaint>(), testing::IsEmpty());

    Pick(own);
    // The second pick must change nothing: five parts to paint, not ten.
    Pick(own);
    EXPECT_THAT(World::FindAll<ObjectToPaint>(), testing::SizeIs(5));

    // Read after the colour was chosen and compared in the hangar: spraying and leaving do not
    // change the money.
    const int money = GameSettings::GetGameMoney();
    const Skeleton& car = *Director().Car().CurrentSkeletonCar();
    ASSERT_TRUE(PlayUntil([&] { return car.AnimationName() == "RidingBack"; }));
    EXPECT_THAT(World::FindAll<ObjectToPaint>(), testing::IsEmpty());
    for (const char* slot : CarBase::WholeDetails) {
        // Each slot shows its whole part again, in the colour the car arrived in.
        EXPECT_EQ(car.Attachment(slot), slot);
        EXPECT_EQ(car.SlotColor(slot), Paints::TintOf(own));
    }
    ASSERT_TRUE(RunUntil([] { return IsIn("Hangar"); }));
    EXPECT_EQ(GameSettings::GetGameMoney(), money);
}

TEST(BodyShop, EachGreyPanelsContourEndsASecondAfterItsSprayingStarts) {
    PlayUntilColours();
    ASSERT_TRUE(PlayUntil([] { return Director().GetSpray().IsReady(); }));
    for (int panel = 0; panel < 2; ++panel) {
        // Read anew for each panel, because the car moves on to the next once this one is painted.
        const auto current = Director().Car().CurrentObjectToPaint();
        const Object& contour = *current->Owner().Find("Contour");
        // Shows that the contour stays until the spraying starts and does not fade by itself after
        // a second.
        RunSeconds(1.2f);
        EXPECT_TRUE(contour.IsActive());
        Tap("Spray/Can");
        RunSeconds(1.1f);
        EXPECT_FALSE(contour.IsActive());
        // Completes the panel at once instead of by strokes, so that the next becomes current.
        current->Mask().ShowImage();
        RunSeconds(1.1f);
    }
}

// The can takes no touches while it slides in for 2 s, longer than the first hint's wait: a stroke shown
// on it then would start where it no longer is.
TEST(BodyShop, TheSprayHintWaitsForTheCanToArrive) {
    // Guards the test itself: with a wait longer than the slide the hint could not come early, and
    // the test would prove nothing.
    const SceneValue wait("RepairCar", "Hints", "Painting::TutorialManager", "timeWait");
    EXPECT_TRUE(wait.Is(1.3f, "the body shop's hand comes after 1.3 s of rest, within the can's 2 s slide"));
    PlayUntilColours();
    ASSERT_TRUE(PlayUntil([] { return TimesHeard("n-38") > 0; }));
    bool shown_early = false;
    ASSERT_TRUE(RunUntil([&] {
        const bool ready = Director().GetSpray().IsReady();
        // Gathered over all the frames, so one frame with the finger ahead of the can is enough to
        // fail.
        shown_early |= FingerShows() && !ready;
        return ready;
    }));
    EXPECT_FALSE(shown_early);
    // Half a second is less than the hint's wait of 1.3 s, so the rest during the slide has to
    // count towards it.
    EXPECT_TRUE(RunUntil(FingerShows, 0.5f));
}

// Counter-clockwise while it comes in from the right, and at rest while the game is paused.
TEST(BodyShop, TheWheelsRollInGameTime) {
    StartGame("RepairCar");
    ASSERT_TRUE(RunUntil(
        [] { return World::Find<InitBrokenCar>() && World::Find<InitBrokenCar>()->Owner().IsActive(); }));
    const Object& wheel = *World::Find<InitBrokenCar>()->Owner().Find("FrontAxle")->Find("Wheel");
    float before = wheel.LocalAngle();
    RunSeconds(0.5f);
    // A quarter turn in half a second, 180 degrees a second. The time is kept short because the
    // shortest turn cannot tell half a turn forwards from one back.
    EXPECT_NEAR(ShortestTurn(before, wheel.LocalAngle()), 90, 4);

    Jov::PauseManager::SetPause(true);
    before = wheel.LocalAngle();
    RunSeconds(0.5f);
    EXPECT_EQ(wheel.LocalAngle(), before);
    // The pause belongs to the whole game, not to the scene, and must be lifted again for what
    // runs after this.
    Jov::PauseManager::SetPause(false);
}

// A panel scaled or placed beyond the world could not be painted: the model's list is refused with its
// line, and the panels take the places and mirrored scales of a model facing left, and play. A used
// card whose place is refused is put far above the screen, out of the way, as the shipped one is.
struct Damage {
    // Becomes the last part of the test's name, where GoogleTest takes letters, digits and
    // underscores.
    const char* name;
    const char* file;
    // The text as it stands in the file, and what takes its place. If the file is reworded, this
    // has to follow.
    const char* written;
    const char* damaged;
    const char* fault;
};
void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.damaged;
}
constexpr const char* kModel = "templates/painting/broken_model.yaml";
constexpr const char* kOutside = " is outside the range -10000 to 10000";
class BodyShopModel : public testing::TestWithParam<Damage> {};
INSTANTIATE_TEST_SUITE_P(
    Refused, BodyShopModel,
    testing::Values(Damage{"Scale", kModel, "scaleDetsils: [[-1, 1]", "scaleDetsils: [[-1, 1e30]", kOutside},
                    Damage{"Place", kModel, "pointToBornDetsils: [$parked", "pointToBornDetsils: [[-1e30, 0]",
                           kOutside},
                    Damage{"UsedCard", "templates/painting/part_card.yaml", "startPosition: [0, 30]",
                           "startPosition: [0, nan]", "'nan' is not a number"}),
    [](const testing::TestParamInfo<Damage>& info) { return info.param.name; });

TEST_P(BodyShopModel, APanelBeyondTheWorldIsAFaultAndTheVisitEnds) {
    const Damage& damage = GetParam();
    // Changed before the game starts, so that the station is built from the damaged file.
    const ChangedAsset changed(damage.file, damage.written, damage.damaged);
    StartGame("RepairCar");
    EXPECT_TRUE(PlayUntil([] { return IsIn("Hangar"); }));
    // The error has to open with the file's name and a colon and close with the fault, whatever
    // line number lies between. Other errors may stand beside it.
    EXPECT_THAT(TakeErrors(),
                testing::Contains(testing::AllOf(testing::StartsWith(std::string(damage.file) + ":"),
                                                 testing::EndsWith(damage.fault))));
}

TEST(BodyShop, CanBeLeftAtAnyMoment) {
    ExpectLeavingWorksAtAnyMoment("RepairCar", 0.5f);
}

}  // namespace
}  // namespace test
