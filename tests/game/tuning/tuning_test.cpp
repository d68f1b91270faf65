/*
 * Plays the tuning station through its mini-games and checks the car, the example picture, the
 * sounds, the camera and what a visit leaves in the settings. The helpers bring the scene to a
 * known moment, either a mini-game in play or the wish cloud on show, and the tests then act by
 * touch and read the result from the scene objects. PlayUntil plays the game onwards until its
 * condition holds, while RunUntil is used where the test makes the moves itself or only waits.
 * Waits in seconds matter throughout, since trays, camera, panel and cloud all take time.
 */
#include <set>

#include "engine/platform/preferences.h"
#include "engine/render/screen.h"
#include "engine/ui/touch_probe.h"
#include "framework/audio/audio_controller.h"
#include "game/stations/tuning/game_manager.h"
#include "tests/support/play.h"
#include "tests/support/touch.h"

namespace game::Tuning {
namespace {

using namespace test;
using Jov::AudioController;
using Jov::StreamGroup;
using testing::AllOf;
using testing::Contains;
using testing::EndsWith;
using testing::StartsWith;

constexpr const char* kCloudButton = "Example_1/Wish/Picture/Touch/ZoomIn";

Car& TheCar() {
    return At<GameManager>("Director").CurrentCar();
}

Skeleton& Body() {
    return TheCar().CarAnimation();
}

// The part before the first slash names the tray and the rest the card in it: for Car_1,
// "Details/Hood" becomes "Trays/Car_1/Details/Viewport/Content/Hood". A path without a slash makes
// substr throw.
Object& Card(const std::string& path) {
    return At(fmt::format("Trays/{}/{}", TheCar().ID(), path.substr(0, path.find('/'))) +
              "/Viewport/Content" + path.substr(path.find('/')));
}

bool IsOn(const std::string& game) {
    return At<MiniGameBase>("Games/" + game).IsPlaying();
}

// Returns with the game's tray in place and the camera at rest.
void PlayUpTo(const std::string& game) {
    StartGame("Tuning");
    // A fatal assertion returns from this helper alone, so after a failure here the calling test
    // still runs its own steps.
    ASSERT_TRUE(PlayUntil([&] { return IsOn(game); }));
    RunSeconds(4);
}

// The pause lets a refused card travel back to its tray before the next check or drag.
void Drop(const std::string& card, Vec2 place) {
    Drag(Card(card), Spot::InWorld(place));
    RunSeconds(0.6f);
}

// Returns 0.3 seconds after the cloud's button appears; tests that time the cloud count from
// there.
void WaitForTheWish() {
    StartGame("Tuning");
    ASSERT_TRUE(RunUntil([] { return At(kCloudButton).IsActive(); }));
    RunSeconds(0.3f);
}

bool IsZoomed() {
    return At("Example_1/Zoom").IsActive();
}

Color Paint(CarColor color) {
    return GameSettings::GetColorDict().at(ColorName(color));
}

TEST(TuningLevel, AlternatesTheModelsAndDrawsDistinctDetails) {
    int visit = 0;
    for (const int count : {5, 2, 0, -1, 6}) {
        const LevelCreator level(false, count);
        const std::set distinct(level.Details().begin(), level.Details().end());
        // The expected model runs 0, 1, 0, 1, 0 over the five levels, which holds only if no
        // earlier choice of model is stored.
        EXPECT_EQ(level.CarType(), visit++ % 2);
        EXPECT_EQ(distinct.size(), level.Details().size());
        EXPECT_FALSE(distinct.empty());
        // Only counts from 1 to 5 must be met exactly; for 0, -1 and 6 it is enough that there is
        // some detail and none comes twice.
        EXPECT_TRUE(count < 1 || count > 5 || std::ssize(distinct) == count);
    }
}

TEST(Tuning, AStoredModelThatDoesNotExistBringsTheFirstCar) {
    Preferences::SetInt("CarsTuning", 7);
    StartGame("Tuning");
    RunSeconds(1);
    EXPECT_EQ(TheCar().ID(), "Car_1");
}

class TuningVisit : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(Models, TuningVisit, testing::Values(0, 1));

TEST_P(TuningVisit, FollowingTheHintsBuildsThePictureAndIsRecorded) {
    Preferences::SetInt("CarsTuning", GetParam());
    GameSettings::TaskIsComplete(0);
    constexpr int kMoney = 50;
    GameSettings::SetGameMoney(kMoney);
    StartGame("Tuning");
    ASSERT_TRUE(
        PlayUntil([] { return AudioController::IsSoundPlaying("TuningFinale", StreamGroup::MUSIC); }));

    // Models are stored from 0 while the scene's objects are numbered from 1, so parameter 0 goes
    // with Example_1.
    const auto& picture = At<ExampleManager>(fmt::format("Example_{}", GetParam() + 1)).Example();
    for (const char* slot : {"nuz", "Krulo zadne", "Krulo verx", "dax", "Dveri", "nakleyka"}) {
        // A slot that still shows its stock part has an attachment of the slot's own name, so
        // another name proves that the slot was changed.
        EXPECT_NE(Body().Attachment(slot), slot);
        EXPECT_EQ(Body().SlotColor(slot), picture.SlotColor(slot)) << slot;
    }
    // The last two slots are compared by attachment alone; neither a change nor a colour is asked
    // of them.
    for (const char* slot :
         {"nuz", "Krulo zadne", "Krulo verx", "dax", "Dveri", "nakleyka", "fara per", "vikno per"})
        EXPECT_EQ(Body().Attachment(slot), picture.Attachment(slot));
    EXPECT_EQ(Body().Owner().Find("Front/Hub/Disk")->Require<SpriteRenderer>().sprite,
              picture.Owner().Find("Front/Hub/Disk")->Require<SpriteRenderer>().sprite);

    ASSERT_TRUE(RunUntil([] { return IsIn("Hangar"); }));
    EXPECT_EQ(GameSettings::FinishedVisits(), 1);
    EXPECT_EQ(GameSettings::GetGameMoney(), kMoney)
        << "the tuning station pays nothing, whatever its scene says";
    EXPECT_FALSE(GameSettings::FirstGameState(firstGame::firstTuning));
    EXPECT_FLOAT_EQ(AudioController::GetGroupVolume(StreamGroup::FX), 0.6f);
}

// A place of the can's panel or an offset of its stream beyond the world was slid to, or painted at,
// for ever, and a body that must be painted beyond the whole of it was never done: each is refused with
// its line, and the visit plays on to the hangar.
struct Damage {
    // Also becomes the end of the test's name, so it must be unique in the list and may hold no
    // blanks or punctuation.
    const char* name;
    const char* file;
    // The text to be replaced in the file, and below it what takes its place.
    const char* written;
    const char* damaged;
    const char* fault;  // how the error line ends
};
// googletest finds this by its name and prints the parameter with it in place of raw bytes.
void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.file << ": " << damage.damaged;
}
class TuningDamage : public testing::TestWithParam<Damage> {};
INSTANTIATE_TEST_SUITE_P(
    Places, TuningDamage,
    testing::Values(Damage{"PanelShown", "scenes/Tuning.yaml", "endPointPanel: -1.9", "endPointPanel: 1e30",
                           "'1e30' is outside the range -10000 to 10000"},
                    Damage{"PanelHidden", "scenes/Tuning.yaml", "startPointPanel: -10",
                           "startPointPanel: -1e30", "'-1e30' is outside the range -10000 to 10000"},
                    Damage{"StreamAcross", "templates/tuning/car.yaml", "offset: [-200, 148]",
                           "offset: [1e30, 148]", "'1e30' is outside the range -10000 to 10000"},
                    Damage{"StreamUp", "templates/tuning/car.yaml", "offset: [-200, 148]",
                           "offset: [-200, -1e30]", "'-1e30' is outside the range -10000 to 10000"},
                    Damage{"Unpainted", "templates/tuning/car.yaml", "percent: 0.15", "percent: -1",
                           "'-1' is outside the range 0 to 1"}),
    [](const testing::TestParamInfo<Damage>& info) { return info.param.name; });

TEST_P(TuningDamage, AValueBeyondItsRangeIsAFaultAndTheVisitEnds) {
    const Damage& damage = GetParam();
    // Made before the game starts, as the damaged text has to be in place when the scene is
    // loaded.
    const ChangedAsset changed(damage.file, damage.written, damage.damaged);
    StartGame("Tuning");
    EXPECT_TRUE(PlayUntil([] { return IsIn("Hangar"); })) << damage.damaged;
    // Only the two ends of the message are compared, the file at the front and the fault at the
    // back, so the position between them may change with the asset.
    EXPECT_THAT(TakeErrors(),
                Contains(AllOf(StartsWith(std::string(damage.file) + ":"), EndsWith(damage.fault))));
}

TEST(Tuning, LeavingDuringTheFinaleBringsBackTheGaragesMusic) {
    StartGame("Tuning");
    ASSERT_TRUE(
        PlayUntil([] { return AudioController::IsSoundPlaying("TuningFinale", StreamGroup::MUSIC); }));
    // The way out is tapped while the finale still plays, so its music has to give way to the
    // garage's in the two seconds after the hangar appears.
    Tap(*World::FindAllByTag("WayOut").front());
    ASSERT_TRUE(RunUntil([] { return IsIn("Hangar"); }, 3));
    RunSeconds(2);
    EXPECT_FALSE(AudioController::IsSoundPlaying("TuningFinale", StreamGroup::MUSIC));
    EXPECT_TRUE(AudioController::IsSoundPlaying("GameBackground", StreamGroup::MUSIC));
    EXPECT_FLOAT_EQ(AudioController::GetGroupVolume(StreamGroup::MUSIC), 0.3f);
}

TEST(Tuning, CanBeLeftAtAnyMoment) {
    ExpectLeavingWorksAtAnyMoment("Tuning");
}

class TuningCamera : public testing::TestWithParam<int> {};
// At a height of 720 these are aspects of 1.78 and 1.8, one on each side of the limit.
INSTANTIATE_TEST_SUITE_P(Widths, TuningCamera, testing::Values(1280, 1296));

TEST_P(TuningCamera, FollowsTheDriverOnlyBelowTheWideAspect) {
    // The size is set before the scene starts, so that the camera finds it from its first frame.
    Screen::SetSize(GetParam(), 720);
    const bool wide = GetParam() == 1296;
    const auto view = [] { return At("Camera").Position().x; };
    WaitForTheWish();
    EXPECT_EQ(view() > 1, !wide);
    ASSERT_TRUE(PlayUntil([] { return IsOn("Stickers"); }));
    RunSeconds(4);
    EXPECT_NEAR(view(), At(wide ? "Points/DetailsView" : "Points/StickerView").Position().x, 0.01f);
}

TEST(TuningExample, AZoomEndsWithTheCloud) {
    WaitForTheWish();
    Tap(kCloudButton);
    ASSERT_TRUE(RunUntil(IsZoomed, 1));
    ASSERT_TRUE(RunUntil([] { return !At(kCloudButton).IsActive(); }));
    EXPECT_FALSE(IsZoomed());
    EXPECT_FALSE(At("Example_1/ZoomOut").IsActive());
}

// The hint that invites the zoom must not come up after it, over the zoomed picture.
TEST(TuningExample, AZoomAtOnceStillPutsTheHintAway) {
    // Unlike WaitForTheWish this leaves no pause after the button appears, so the tap comes before
    // the hint has had time to show.
    StartGame("Tuning");
    ASSERT_TRUE(RunUntil([] { return At(kCloudButton).IsActive(); }));
    Tap(kCloudButton);
    ASSERT_TRUE(RunUntil(IsZoomed, 1));
    RunSeconds(1);
    EXPECT_FALSE(At<FingerSwipe>("Example_1/Wish/Hint").FingerState());
}

// A child who watches the hand for a while and then taps where it points zooms the picture.
TEST(TuningExample, TheHandPointsAtTheZoomsMiddleForLongEnoughToCopy) {
    WaitForTheWish();
    const auto& hint = At<FingerSwipe>("Example_1/Wish/Hint");
    ASSERT_TRUE(RunUntil([&] { return hint.FingerState(); }, 1));
    // The place is noted now and tapped 2.5 seconds later, wherever the hand has gone by then, as
    // a child would copy it. The allowed miss is 5 percent of the screen's height, or 36 pixels at
    // 720.
    const Vec2 tip = TouchProbe::ScreenPosition(At("Example_1/Wish/Hint/Finger/Hand"));
    const auto button = TouchProbe::ScreenRect(At(kCloudButton));
    ASSERT_TRUE(button);
    EXPECT_LT(Distance(tip, button->Center()), 0.05f * float(Screen::Height()));
    RunSeconds(2.5f);
    Tap(Spot(tip));
    EXPECT_TRUE(RunUntil(IsZoomed, 1.5f));
}

TEST(TuningExample, AFadeThatOutlastsTheCloudDoesNotZoom) {
    WaitForTheWish();
    // With the 0.3 seconds of the helper this is 4.2 after the button appeared: the cloud is still
    // up, but goes before the fade that the tap starts is over.
    RunSeconds(3.9f);
    ASSERT_TRUE(At(kCloudButton).IsActive());
    Tap(kCloudButton);
    EXPECT_FALSE(RunUntil(IsZoomed, 3));
}

TEST(TuningDetails, ACardFitsNearItsPlaceOrAfterALongDrag) {
    PlayUpTo("Details");
    const Vec2 home = Card("Details/Hood").Position();
    // Let go 5 units to the right of its home, the card is refused and returns; 12 units are
    // refused too, while 6 fit. Each drag starts from home again, so the order of the drops does
    // not add up distances.
    Drop("Details/Hood", home + Vec2(5, 0));
    EXPECT_EQ(Body().Attachment(CarBase::hood), CarBase::hood);
    EXPECT_LT(Distance(Card("Details/Hood").Position(), home), 0.01f);
    Drop("Details/Hood", home + Vec2(12, 0));
    EXPECT_EQ(Body().Attachment(CarBase::hood), CarBase::hood);
    Drop("Details/Hood", home + Vec2(6, 0));
    EXPECT_EQ(Body().Attachment(CarBase::hood), "Krulo verx 2");
    // White is the full, untinted colour, so the part is fitted for good and not merely previewed.
    EXPECT_EQ(Body().SlotColor(CarBase::hood), Color::White());

    // This drop is measured from the detail's place on the car, not from the card's home: 1.8
    // units beside it is near enough.
    Drop("Details/Bottom", Vec2(TheCar().GetDetailPosition(DetailType::bottom).Position()) + Vec2(1.8f, 0));
    EXPECT_EQ(Body().Attachment(CarBase::bottom), "nuz 2");
}

TEST(TuningColor, TheCanWaitsForItsPanelAndFallsSilentUnderTheFinger) {
    PlayUpTo("Colors");
    const auto hisses = [] { return IsPlaying("Spraying"); };
    const Object& can = At("SprayPanel/Can");
    Tap(Card("Colors/Grey"));
    EXPECT_EQ(Body().SlotColor(CarBase::door), Paint(CarColor::Grey));
    // The panel is still on its way after this pause, so the can must not answer yet; the further
    // half second below lets it arrive.
    RunSeconds(0.3f);
    Press(can);
    EXPECT_FALSE(hisses());
    Release();

    RunSeconds(0.5f);
    Press(can);
    EXPECT_TRUE(hisses());
    // Up to eight rows, each swept there and back with the finger held down. The loop ends as soon
    // as the body counts as painted, so the mini-game finishes under a finger that has not been
    // lifted.
    for (float y = -3.5f; y < 4 && IsOn("Colors"); y += 1) {
        MoveTo(Spot::InWorld({-7, y}), 30);
        MoveTo(Spot::InWorld({4, y}), 30);
    }
    EXPECT_TRUE(IsOn("Wheels"));
    EXPECT_FALSE(hisses());
    // Nothing released the can, so the end of the mini-game itself must have stopped the dragging,
    // the hiss and the jet.
    EXPECT_FALSE(can.Require<SpriteTouchHandler>().follow);
    EXPECT_FALSE(can.Find("Stream/Jet")->IsActive());
}

TEST(TuningColor, ACanSentAwayFromUnderTheFingerStopsAndLands) {
    PlayUpTo("Colors");
    EXPECT_TRUE(At("Coach/Tapping").IsActive());
    Tap(Card("Colors/Red"));
    EXPECT_FALSE(At("Coach/Tapping").IsActive());
    RunSeconds(1);
    const Object& can = At("SprayPanel/Can");
    Press(can);
    // Sent away while still pressed: the can has to let go of the finger, or it would not reach
    // its resting place within the 2.1 seconds.
    can.Require<SprayTuning>().HideSpray();
    RunSeconds(2.1f);
    EXPECT_FALSE(IsPlaying("Spraying"));
    EXPECT_LT(Distance(can.Position(), At("Points/CanAway").Position()), 0.01f);
}

TEST(TuningWheels, TheBackWheelIsFittedAloneAndAMissChangesNothing) {
    PlayUpTo("Wheels");
    // A drop away from both wheels leaves the stock wheel on.
    Drop("Wheels/Star", {3, 3});
    EXPECT_TRUE(At("Car_1/Body/Back/Stock").IsActive());
    Drop("Wheels/Star", TheCar().BackWheel().Position());
    EXPECT_FALSE(At("Car_1/Body/Back/Stock").IsActive());
    EXPECT_TRUE(At("Car_1/Body/Front/Stock").IsActive());
    // With the back wheel already fitted, a tap puts the second choice on the front one only: the
    // back keeps disk_0, the front gets disk_2, and the mini-game is over.
    Tap(Card("Wheels/Hearts"));
    EXPECT_EQ(At<SpriteRenderer>("Car_1/Body/Front/Hub/Disk").sprite->ShortName(), "disk_2");
    EXPECT_EQ(At<SpriteRenderer>("Car_1/Body/Back/Hub/Disk").sprite->ShortName(), "disk_0");
    EXPECT_FALSE(IsOn("Wheels"));
}

TEST(TuningWheels, TheFrontWheelBringsTheBackOneWithIt) {
    PlayUpTo("Wheels");
    // One drop on the front wheel ends the mini-game, whereas the back wheel above needed a second
    // choice to follow it.
    Drop("Wheels/Rainbow", TheCar().FrontWheel().Position());
    EXPECT_FALSE(IsOn("Wheels"));
}

TEST(TuningSticker, AMissIsPreviewedAndATapSticks) {
    PlayUpTo("Stickers");
    EXPECT_TRUE(At<FingerSwipe>("Coach/Finger").FingerState());
    // A drop beside the car still shows the sticker on it, but half seen, with an alpha below 1;
    // the tap that follows replaces it with another at full colour.
    Drop("Stickers/Rainbow", {5, 0});
    EXPECT_FALSE(At<FingerSwipe>("Coach/Finger").FingerState());
    EXPECT_EQ(Body().Attachment(kStickerSlot), "nakleyka 2");
    EXPECT_LT(Body().SlotColor(kStickerSlot).a, 1);
    Tap(Card("Stickers/Comet"));
    EXPECT_EQ(Body().Attachment(kStickerSlot), "nakleyka 3");
    EXPECT_EQ(Body().SlotColor(kStickerSlot), Color::White());
}

}  // namespace
}  // namespace game::Tuning
