/*
 * Checks the pieces shared by the game's stations: hint fingers and hands, the lift remote,
 * sliding panels, the card tray with its pager, and the money counter. The fixture starts a small
 * scene and lets it settle for a second; event handlers write into one list, heard, whose order
 * the tests compare. Other tests build their objects from text and read back the errors. Waits are
 * chosen to fall inside or just after a slide, so a changed duration there needs a changed wait
 * here.
 */
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/stage.h"
#include "engine/ui/canvas.h"
#include "engine/ui/touch_probe.h"
#include "game/core/game_settings.h"
#include "game/core/money/counter.h"
#include "game/core/panels/control_panel.h"
#include "game/core/panels/game_panel.h"
#include "game/core/panels/sliding_panels.h"
#include "game/core/panels/snap_scroll_rect.h"
#include "game/tutorial/finger_swipe.h"
#include "game/tutorial/glove_room.h"
#include "game/tutorial/hint_hands.h"
#include "tests/support/play.h"
#include "tests/support/touch.h"

namespace test {
namespace {

using namespace game;
using testing::ElementsAre;
using testing::StartsWith;

class Props : public testing::Test {
protected:
    void SetUp() override {
        StartGame("test/Props");
        RunSeconds(1);
    }

    // Logs four events of the named remote into heard, with "back" before the text of a stage
    // event to tell it from the others. Call it once for a remote: a second call would add the
    // handlers again.
    ControlPanel& Remote(const std::string& name) {
        auto& remote = At<ControlPanel>(name + "/Remote");
        remote.ButtonPress += {kNoOwner, [this](const std::string& text) { heard.push_back(text); }};
        remote.ButtonUp += {kNoOwner, [this] { heard.push_back("released"); }};
        remote.StartControlEvent += {kNoOwner, [this](const std::string& text) { heard.push_back(text); }};
        remote.GameStageEvent +=
            {kNoOwner, [this](const std::string& text) { heard.push_back("back " + text); }};
        return remote;
    }
    static GamePanel& ShowCards(GamePanel::Mode mode) {
        auto& tray = At<GamePanel>("Cards/Tray");
        // The wait after this lets the tray finish rising, so that card positions read by the
        // caller are final.
        tray.ShowPanel(mode);
        RunSeconds(0.6f);
        return tray;
    }
    static bool IsAt(const std::string& path, Vec2 point) {
        return Distance(At(path).Position(), point) < 0.01f;
    }

    std::vector<std::string> heard;
};

TEST_F(Props, ASwipeJumpsBackAndARubSlidesBack) {
    auto& swipe = At<FingerSwipe>("Swipe");
    EXPECT_FALSE(swipe.FingerState());
    swipe.On();
    At<FingerSwipe>("Rub").On();
    // Both hands set out together, so when the swipe arrives the rub is at its far end too.
    ASSERT_TRUE(RunUntil([] { return IsAt("Swipe/Finger", {5, 2}); }, 1));
    EXPECT_TRUE(swipe.FingerState());
    RunFrames(10);
    // Ten frames later the swipe has jumped back and is near its start at x 1, while the rub is
    // still on its way back, near 4.3.
    EXPECT_LT(At("Swipe/Finger").Position().x, 2);
    EXPECT_NEAR(At("Rub/Finger").Position().x, 4.3f, 0.2f);

    swipe.Off();
    EXPECT_FALSE(swipe.FingerState());
    EXPECT_TRUE(IsAt("Swipe/Finger", {1, 0}));

    // Without a start there is nothing to move from, and On must leave the finger off.
    swipe.SetStartPosition(nullptr);
    swipe.On();
    RunFrames(5);
    EXPECT_FALSE(swipe.FingerState());
}

// "hand state x y" of each hint event so far, y from the top.
std::vector<std::string> HintEvents() {
    std::vector<std::string> events;
    for (const Trace::Record& record : Traced("hint")) {
        std::map<std::string, std::string> fields;
        for (const Trace::Field& field : record.fields) {
            // Null when the field holds something other than a number; the record then gives its
            // text.
            const auto* number = std::get_if<double>(&field.value);
            fields[field.key] = number ? fmt::format("{}", *number) : record.Text(field.key);
        }
        events.push_back(
            fmt::format("{} {} {} {}", fields["hand"], fields["state"], fields["x"], fields["y"]));
    }
    return events;
}

std::string Pixel(const std::string& point) {
    // Rounded to whole pixels and with y turned over, because the screen counts y from the bottom
    // and the trace from the top.
    const Vec2 at = glm::round(TouchProbe::ScreenPosition(At(point)));
    return fmt::format("{} {}", at.x, Screen::Height() - at.y);
}

TEST_F(Props, TheHintLayerReportsEachHandThatAChildSeesWhereItsFingertipTouches) {
    auto& swipe = At<FingerSwipe>("Swipe");
    swipe.On();
    ASSERT_TRUE(RunUntil([] { return IsAt("Swipe/Finger", {5, 2}); }, 1));
    RunFrames(2);
    At<FingerSwipe>("Poke").On();
    RunFrames(1);
    EXPECT_THAT(HintHands::OnScreen(), testing::SizeIs(2));
    swipe.Off();
    RunFrames(1);
    // Pressed on the way to the target, lifted there, pressed again at the start: a drag. The touch hint
    // stands, and takes the next number while the first is seen.
    EXPECT_THAT(HintEvents(),
                ElementsAre(StartsWith("0 show "), StartsWith("0 press "), "0 release " + Pixel("To"),
                            "0 press " + Pixel("From"), "1 show " + Pixel("To"), StartsWith("0 hide ")));

    // A clear hand, or one whose fingertip is off the screen, is not seen; the freed number is used again.
    At<SpriteRenderer>("Poke/Finger/Hand").color.a = 0;
    RunFrames(1);
    EXPECT_THAT(HintEvents().back(), "1 hide " + Pixel("To"));
    // Moves the swipe's target far off the screen. The hand is still seen, as only the place where
    // it is now matters, and it starts out pressed.
    At("To").SetPosition({50, 2});
    swipe.On();
    RunFrames(1);
    EXPECT_THAT(HintHands::OnScreen(), ElementsAre(testing::Field(&HintHands::Seen::hand, 0)));
    EXPECT_TRUE(HintHands::OnScreen().front().pressed);
    At("Swipe/Finger").SetPosition({-50, 0});
    RunFrames(1);
    EXPECT_THAT(HintHands::OnScreen(), testing::IsEmpty());
}

// Only where a child would see it on the picture: most of the glove on the screen, at least half
// opaque through whatever is drawn after it.
TEST_F(Props, AHintHandIsSeenOnlyWhereMostOfItsGloveShowsAtLeastHalfOpaque) {
    // Forty pixels from the right and the lower edge, where too little of the glove is left on the
    // screen.
    const Vec2 corner = At<Camera>("Camera").ScreenToWorld(Vec2(Screen::Width() - 40, 40));
    // Each change is called with true to spoil the view and with false to undo it; seen is whether
    // the hand must still count afterwards.
    const struct {
        const char* hand;
        std::function<void(bool)> change;
        bool seen;
    } cases[] = {
        {"Knock", [](bool on) { At("Curtain").SetActive(on); }, false},
        {"Knock", [](bool on) { At("Ring").SetActive(on); }, true},
        {"Knock", [](bool on) { At<SpriteRenderer>("Knock/Tip/Hand").color.a = on ? 0.45f : 1; }, false},
        {"Knock", [&](bool on) { At("Knock").SetPosition(on ? corner : Vec2(-3, 0)); }, false},
        {"Over/Hint", [](bool on) { At("Over/Curtain").SetActive(on); }, false},
        {"Over/Peephole", [](bool on) { At<UiClip>("Over/Peephole").SetEnabled(on); }, false},
        // A speck is no hand to a child.
        {"Knock", [](bool on) { At("Knock/Tip").SetLocalScale(Vec2(on ? 0.05f : 1)); }, false},
    };
    for (int i = 0; i < std::ssize(cases); ++i) {
        const auto& [hand, change, seen] = cases[i];
        At(hand).SetActive(true);
        RunFrames(1);
        // Exactly one hand before the change, so that a miss below can only be due to the change.
        ASSERT_THAT(HintHands::OnScreen(), testing::SizeIs(1)) << i;
        change(true);
        RunFrames(1);
        EXPECT_EQ(HintHands::OnScreen().size(), seen ? 1u : 0u) << i;
        // Compares the trace with the layer's own list: a hand that stopped being seen has "hide"
        // as its last event, one still seen has not.
        EXPECT_EQ(HintEvents().back().find(" hide ") == std::string::npos, seen) << i;
        // Undone before the hand is switched off, since several cases share the same hand.
        change(false);
        At(hand).SetActive(false);
        RunFrames(1);
    }
}

// The hand is drawn for the usual camera, whose half height is 5.4 units.
TEST_F(Props, AHintHandKeepsOneSizeOnTheScreenAndTouchesBesideTheMiddleThatItIsGiven) {
    for (const float camera_size : {5.4f, 8.1f}) {
        At<Camera>("Camera").size = camera_size;
        RunFrames(1);
        At<FingerSwipe>("Big/Beside").On();
        RunFrames(1);
        // 1 for the usual camera and 8.1 / 5.4 = 1.5 for the larger one: the hand grows in the
        // world as the view does, and so looks the same on the screen.
        const float grown = camera_size / 5.4f;
        const Object& hand = At("Big/Beside/Finger/Hand");
        // The root of the determinant is the scale of an evenly scaled object. The absolute value
        // is needed because mirroring makes the determinant negative.
        EXPECT_NEAR(std::sqrt(std::abs(hand.LocalToWorld().Determinant())), grown, 1e-4f) << camera_size;
        // Towards the hand, by the same share of the screen on every camera.
        const Vec2 middle = At("To").Position();
        EXPECT_TRUE(IsAt("Big/Beside/Finger", middle));
        // The hand stands off by 0.45 both across and down, so the distance is 0.45 times the root
        // of 2: about 0.64 at 5.4 and 0.95 at 8.1.
        EXPECT_NEAR(Distance(hand.Position(), middle), 0.45f * std::sqrt(2.f) * grown, 1e-3f);
        EXPECT_LT(hand.Position().x, middle.x);  // mirrored, the hand lies to the left
        EXPECT_LT(hand.Position().y, middle.y);
        At<FingerSwipe>("Big/Beside").Off();

        // A hand that shows in the middle of a frame has its size in that frame's picture.
        At("Knock").SetActive(true);
        // No frame has run since the hand was switched on, so its size must be set by the
        // switching itself.
        EXPECT_NEAR(std::sqrt(std::abs(At("Knock/Tip/Hand").LocalToWorld().Determinant())), grown, 1e-4f)
            << camera_size;
        At("Knock").SetActive(false);
        // On a canvas laid over the screen, a picture of the interface is as big.
        At("Knock").SetActive(true);
        At("Over/Hint").SetActive(true);
        const auto drawn = TouchProbe::ScreenRect(At("Knock/Tip/Hand"));
        const auto laid_over = TouchProbe::ScreenRect(At("Over/Hint/Hand"));
        // Either rectangle may be missing, and both are read below.
        ASSERT_TRUE(drawn && laid_over);
        EXPECT_NEAR(laid_over->Size().x, drawn->Size().x, 0.5f) << camera_size;
        EXPECT_NEAR(laid_over->Size().y, drawn->Size().y, 0.5f) << camera_size;
        At("Knock").SetActive(false);
        At("Over/Hint").SetActive(false);
    }
}

// An interface picture is fitted into its rectangle: its fingertip is not the rectangle's middle.
TEST_F(Props, AnInterfaceHandIsReportedWhereItsFingertipIsDrawn) {
    At("Over/Hint").SetActive(true);
    RunFrames(1);
    const auto drawn = TouchProbe::ScreenRect(At("Over/Hint/Hand"));
    const Sprite& sprite = *At<UiImage>("Over/Hint/Hand").sprite;
    ASSERT_TRUE(drawn);
    ASSERT_THAT(HintHands::OnScreen(), testing::SizeIs(1));
    // The pivot over the picture's size is the fingertip's share of the way across and up. A pivot
    // a quarter of the way across lies a quarter of the drawn width from the left edge.
    const Vec2 tip = drawn->min + drawn->Size() * sprite.pivot / sprite.rect.Size();
    EXPECT_LT(Distance(HintHands::OnScreen().front().tip, tip), 1.5f);
    // Makes sure that this picture can tell the tip from the middle; were they close together, the
    // check above would prove little.
    EXPECT_GT(Distance(drawn->Center(), tip), 10);
}

// A hand that rode a sliding panel or a gliding camera would show a child a drag where a tap is meant.
TEST_F(Props, AHandWaitsUntilItsSpotRestsOnTheScreen) {
    At("Lazy").SetActive(true);
    Tween::MoveX(At("Lazy"), 4, 2);
    // The slide takes two seconds: after 1.5 the spot is still moving and the hand hidden, and
    // after 2.2 it has rested for a moment.
    RunSeconds(1.5f);
    EXPECT_FALSE(At("Lazy/Hand").IsActiveSelf());
    RunSeconds(0.7f);
    EXPECT_TRUE(At("Lazy/Hand").IsActiveSelf());

    auto& poke = At<FingerSwipe>("Poke");
    Tween::MoveX(At("To"), 6, 1);
    // Asked for during the one-second slide of its target, so the finger is still off at 0.9
    // seconds and on by 1.5.
    poke.OnWhenStill();
    RunSeconds(0.9f);
    EXPECT_FALSE(poke.FingerState());
    RunSeconds(0.6f);
    EXPECT_TRUE(poke.FingerState());
    // Put off while it waits, it stays off.
    poke.Off();
    Tween::MoveX(At("To"), 5, 0.5f);
    poke.OnWhenStill();
    // Has to cancel the waiting request, not just the finger, which is not showing yet.
    poke.Off();
    RunSeconds(1.5f);
    EXPECT_FALSE(poke.FingerState());
}

// Near a side of the screen the glove turns to the other side, where it shows whole.
TEST_F(Props, AGloveNearASideOfTheScreenIsMirroredToTheOther) {
    Object& knock = At("Knock");
    const auto& glove = At<SpriteRenderer>("Knock/Tip/Hand");
    knock.SetActive(true);
    const auto& camera = At<Camera>("Camera");
    // Shares of the screen's width: the middle, close to the right side and close to the left.
    // Only the one on the right has to turn the glove over.
    for (const float across : {0.5f, 0.97f, 0.03f}) {
        const Vec2 spot = camera.ScreenToWorld(Vec2(across * float(Screen::Width()), Screen::Height() / 2.f));
        knock.SetPosition(spot);
        RunFrames(1);
        GloveRoom::MirrorToRoom(knock, glove, spot, spot);
        RunFrames(1);
        const auto drawn = TouchProbe::ScreenRect(glove.Owner());
        ASSERT_TRUE(drawn);
        EXPECT_GE(drawn->min.x, 0) << across;
        EXPECT_LE(drawn->max.x, float(Screen::Width())) << across;
        // A negative x scale is what mirrors the glove.
        const bool mirrored = knock.LocalScale().x < 0;
        EXPECT_EQ(mirrored, across > 0.9f) << across;
    }
}

TEST_F(Props, ATouchHintPulsesOnItsSpotAndItsToolAnswersOnlyWhileItShows) {
    auto& poke = At<FingerSwipe>("Poke");
    poke.On();
    EXPECT_TRUE(IsAt("Poke/Finger", {5, 2}));
    // One pulse: the finger grows to about 1.2 and comes back to about its own size, without
    // leaving its spot.
    EXPECT_TRUE(RunUntil([] { return At("Poke/Finger").LocalScale().x > 1.19f; }, 1.1f));
    EXPECT_TRUE(RunUntil([] { return At("Poke/Finger").LocalScale().x < 1.02f; }, 0.6f));

    Drag("Nut", Spot::InWorld({3, -2}));
    EXPECT_TRUE(IsAt("Nut", {3, -2}));
    poke.Off();
    // With the hint off the nut no longer follows, and stays where the first drag left it.
    Drag("Nut", Spot::InWorld({0, -2}));
    EXPECT_TRUE(IsAt("Nut", {3, -2}));
    EXPECT_FALSE(poke.FingerState());
}

TEST_F(Props, TheRewardIsStoredWhenTheCountEnds) {
    GameSettings::SetGameMoney(120);
    At<Counter>("Money").Calculation(30);
    // About halfway through the count: the text shows 120 + 15 = 135, while the stored money is
    // still the old 120. The new sum is stored when the count ends, at 150.
    RunSeconds(1.03f);
    EXPECT_EQ(At<UiText>("Money/Pill/Money").text, "135");
    EXPECT_EQ(GameSettings::GetGameMoney(), 120);
    RunSeconds(1.5f);
    EXPECT_EQ(At<UiText>("Money/Pill/Money").text, "150");
    EXPECT_EQ(GameSettings::GetGameMoney(), 150);
    // Compared exactly, so the text must end at its own size and not merely near it.
    EXPECT_EQ(At("Money/Pill/Money").LocalScale(), Vec2(1));
    EXPECT_THAT(Traced("sound", "name"), ElementsAre("cash", testing::MatchesRegex("n-2[2-6]")));
}

TEST_F(Props, TheToolTrayCarriesItsToolsButLeavesTheNamedOne) {
    auto& tray = At<Panel>("Tools/Board");
    tray.ShowPanel();
    RunSeconds(1);
    Drag("Cog", Spot::InWorld({0, 0}));
    Drag("Star", Spot::InWorld({3, 0}));
    RunSeconds(1);
    // Let go away from the board, the cog has gone back to its place there.
    EXPECT_TRUE(IsAt("Cog", {-1.5f, -4.2f}));

    tray.HidePanelEvent += {kNoOwner, [this] { heard.push_back("hidden"); }};
    // The named tool is left out when the board takes its tools away: the cog goes down with it
    // from y -4.2 to -9.
    tray.HidePanel("Star");
    RunSeconds(1);
    EXPECT_TRUE(IsAt("Cog", {-1.5f, -9}));
    EXPECT_THAT(heard, ElementsAre("hidden"));
    Drag("Star", Spot::InWorld({0, 2}));
    // Though dragged towards x 0, the star is found near x 3 again.
    EXPECT_NEAR(At("Star").Position().x, 3, 0.05f);
}

TEST_F(Props, TheRemoteAnswersOnlyWhileItIsOn) {
    auto& remote = Remote("Lift");
    remote.MovePult(true);
    RunSeconds(1.1f);
    Tap("Lift/Remote/Up");
    Tap("Lift/Remote/Down");
    remote.TurnOffAndHideControlPanel();
    // Nothing may follow from this tap: the list below ends with the release of the down button,
    // and there are two click sounds for two buttons.
    Tap("Lift/Remote");
    EXPECT_THAT(heard, ElementsAre("liftUp", "putDown", "up", "released", "down", "released"));
    EXPECT_THAT(Traced("sound", "name"), ElementsAre("knopka", "knopka"));
}

TEST_F(Props, ARemoteLetGoHalfwaySlidesBackAndOnePulledDownStays) {
    Remote("Hoist").ActivateControlPanel();
    const Spot grip = Spot::InWorld({-1.8f, 4.5f});
    // Pulled down by 1.5 units, too short a way: the remote slides back up to y 6.5.
    Drag(grip, Spot::InWorld({-1.8f, 3}));
    RunSeconds(1.1f);
    EXPECT_TRUE(IsAt("Hoist/Remote", {-1.8f, 6.5f}));
    // A longer pull takes it to y 1.5 and it stays. The finger also moves 1.8 units to the right,
    // but the remote keeps its x.
    Drag(grip, Spot::InWorld({0, 0}));
    EXPECT_TRUE(IsAt("Hoist/Remote", {-1.8f, 1.5f}));
    EXPECT_THAT(heard, ElementsAre("back liftUp", "LiftUp", "released"));
}

TEST_F(Props, ATouchDuringItsSlideDoesNotCarryTheRemoteOff) {
    auto& remote = Remote("Hoist");
    remote.MovePult(true);
    // Still within the slide, which takes about a second, so the tap lands while the remote is
    // moving.
    RunSeconds(0.4f);
    Tap(Spot::InWorld({-1.8f, 3}));
    RunSeconds(2);
    EXPECT_EQ(remote.State(), ControlPanel::ControlState::on);
    EXPECT_TRUE(IsAt("Hoist/Remote", {-1.8f, 1.5f}));
    EXPECT_THAT(heard, ElementsAre("liftUp"));
}

// A hand that rode in on the sliding remote, or out on it, would show a drag from or to the screen's
// edge; one started again would jump off its button while pressed.
TEST_F(Props, AHelpFingerShowsOnlyWhileTheRemoteIsOnAndKeepsItsTap) {
    auto& remote = Remote("Lift");
    remote.MovePult(true);
    // Asked for during the slide; the request has to be kept until the remote is on, and the hand
    // shown then.
    remote.ShowHelpFinger("top");
    RunFrames(1);
    EXPECT_FALSE(At("Lift/Remote/HelpTop").IsActive());
    ASSERT_TRUE(RunUntil([&] { return remote.State() == ControlPanel::ControlState::on; }, 1.1f));
    EXPECT_TRUE(IsAt("Lift/Remote", {-5.2f, 1.5f}));
    EXPECT_TRUE(At("Lift/Remote/HelpTop").IsActive());
    const auto& hand = At<SpriteRenderer>("Lift/Remote/HelpTop/Tip/Hand");
    // Waits for the moment at which a restart could be noticed, as the hand would then jump back
    // from its pressed picture.
    ASSERT_TRUE(RunUntil([&] { return hand.sprite->ShortName() == "pressed"; }, 1));
    remote.ShowHelpFinger("top");
    RunFrames(1);
    EXPECT_EQ(hand.sprite->ShortName(), "pressed");
    // Asking for the other button swaps the hands, so the two do not show together.
    remote.ShowHelpFinger("bottom");
    RunFrames(1);
    EXPECT_FALSE(At("Lift/Remote/HelpTop").IsActive());
    EXPECT_TRUE(At("Lift/Remote/HelpBottom").IsActive());
    // Switched off, it slides away without its hand.
    remote.TurnOffAndHideControlPanel();
    RunFrames(1);
    EXPECT_FALSE(At("Lift/Remote/HelpBottom").IsActive());
}

TEST_F(Props, ADraggedCardBlocksPagingUntilItIsBack) {
    auto& tray = ShowCards(GamePanel::Mode::swipe);
    auto& pager = At<SnapScrollRect>("Cards/Tray/Viewport");
    PanelItem& card = *tray.Items()[0];
    const Vec2 place = card.Owner().Position();
    Drag(card, Spot::InWorld({3, 2}));
    // A dragged card leaves the row and hangs directly under Cards, hence the shorter path. Sent
    // back, it is found under the tray's content again.
    EXPECT_TRUE(IsAt("Cards/A", {3, 2}));
    Tap("Cards/Tray/Next");
    // While a card is out the arrow must do nothing; the same tap turns the page once the card is
    // back.
    EXPECT_EQ(pager.Page(), 0);

    card.TurnBack();
    RunSeconds(0.6f);
    EXPECT_TRUE(IsAt("Cards/Tray/Viewport/Content/A", place));
    // The card has its size in the row again, whatever it had while carried.
    EXPECT_EQ(card.CurrentRectTransform().Size(), Vec2(220));
    Tap("Cards/Tray/Next");
    EXPECT_EQ(pager.Page(), 1);
}

TEST_F(Props, ACardSnatchedFromTheRisingTrayReturnsToItsPlaceInTheRow) {
    auto& tray = At<GamePanel>("Cards/Tray");
    tray.ItemUp += {kNoOwner, [](PanelItem& card) { card.TurnBack(); }};
    tray.ShowPanel(GamePanel::Mode::swipe);
    // Halfway up: a place remembered now as a point in the world would be wrong once the tray has
    // risen.
    RunSeconds(0.35f);
    Press(*tray.Items()[1]);
    // The press has already taken the card out of its place; without that the return would prove
    // nothing.
    ASSERT_FALSE(tray.Items()[1]->StatePosition());
    Release();
    RunSeconds(1);
    // Measured inside the row, where the second card has its middle at 390, wherever the tray
    // itself stands.
    EXPECT_LT(Distance(tray.Items()[1]->Owner().LocalPosition(), {390, 0}), 0.1f);
}

TEST_F(Props, UsedCardsLeaveNoGapAndPagingEndsWhenTheRestFit) {
    auto& tray = ShowCards(GamePanel::Mode::swipe);
    tray.ItemUp += {kNoOwner, [](PanelItem& card) { card.Hide(); }};
    // Uses up the second card and then the first. The list keeps its used cards, so the indices of
    // the others do not change.
    for (int used : {1, 0}) {
        EXPECT_TRUE(At<Button>("Cards/Tray/Next").interactable);
        Drag(*tray.Items()[used], Spot::InWorld({3, 2}));
        RunSeconds(0.7f);
    }
    EXPECT_FALSE(At<Button>("Cards/Tray/Next").interactable);
    // Three cards are left, 250 apart, with their middles at 140, 390 and 640. Another 140 after
    // the last makes 780, which fits the view, so there is no next page.
    EXPECT_EQ(At<UiRect>("Cards/Tray/Viewport/Content").Size().x, 780);
    EXPECT_FLOAT_EQ(tray.Items()[2]->Owner().LocalPosition().x, 140);
    EXPECT_FLOAT_EQ(tray.Items()[4]->Owner().LocalPosition().x, 640);
}

TEST_F(Props, TappedCardsStayAndThoseOutOfSightCannotBeTouched) {
    auto& tray = ShowCards(GamePanel::Mode::touch);
    tray.ItemUp += {kNoOwner, [this](PanelItem& card) { heard.push_back(card.Owner().Name()); }};
    Tap(*tray.Items()[2]);
    EXPECT_TRUE(tray.Items()[2]->StatePosition());
    // An empty result means that no point of the card can be touched, as the viewport cuts it off.
    EXPECT_FALSE(TouchProbe::TouchPoint(tray.Items()[4]->Owner()));
    tray.HidePanel();
    // The tray has only begun to hide, yet its cards no longer answer: the one name heard is that
    // of the earlier tap.
    Tap(*tray.Items()[0]);
    EXPECT_THAT(heard, ElementsAre("C"));
}

TEST_F(Props, ThePagerSnapsToTheNearestPageOrFollowsAFling) {
    ShowCards(GamePanel::Mode::touch);
    auto& pager = At<SnapScrollRect>("Cards/Tray/Viewport");
    // Cases run on from each other. A fling to the right on page 0 has nowhere to go; a slow drag
    // of 2.7 units is 2.16 pages and snaps to 2; a fling of just 0.4 pages still turns to 3; a
    // slow drag of 0.32 pages falls back to 3.
    struct Case {
        float way;
        bool fling;
        int page;
    };
    // The five pages lie 1.25 units apart.
    for (const auto [way, fling, page] :
         {Case{1, true, 0}, {-2.7f, false, 2}, {-0.5f, true, 3}, {0.4f, false, 3}}) {
        Press(Spot::InWorld({0, -4}));
        MoveTo(Spot::InWorld({way, -4}), 8);
        // Resting before the release takes the speed out of the drag, so that it is no fling.
        if (!fling) RunSeconds(0.6f);
        Release();
        RunSeconds(2);
        EXPECT_EQ(pager.Page(), page) << way;
        // The scroll position runs from 0 to 1 over five pages, four steps: page 3 is 0.75.
        EXPECT_NEAR(At<ScrollView>("Cards/Tray/Viewport").Position().x, page / 4.0f, 0.01f);
    }
}

TEST_F(Props, ACardThatNeverLeftTheTrayStaysWhenSentBack) {
    auto& tray = ShowCards(GamePanel::Mode::swipe);
    PanelItem& card = *tray.Items()[1];
    const Vec2 place = card.Owner().Position();
    tray.ItemUp += {kNoOwner, [](PanelItem& released) { released.TurnBack(); }};
    // Switched off for the press and on again for the release, so the card can be let go without
    // having been lifted.
    card.TurnOff(true);
    Press(card);
    card.TurnOff(false);
    Release();
    RunSeconds(1);
    // Sent back once more, at once this time; with no place left behind to return to, it must stay
    // where it is.
    card.TurnBackImmediately();
    EXPECT_TRUE(IsAt("Cards/Tray/Viewport/Content/B", place));
}

TEST_F(Props, ACardThatIsAwayWhileTheRowClosesTakesItsNewPlace) {
    auto& tray = ShowCards(GamePanel::Mode::swipe);
    PanelItem& away = *tray.Items()[2];
    Drag(away, Spot::InWorld({3, 2}));
    tray.Items()[0]->Hide();
    away.TurnBackImmediately();
    // The third card had its place at 640. With the first one used, the row closes up while this
    // card is away, and it must come back to 390.
    EXPECT_FLOAT_EQ(away.Owner().LocalPosition().x, 390);

    Stage::LoadNow("test/silent");  // while the shield is up
    RunSeconds(1);
}

// A place far beyond the screen would be slid to for ever, within the same second. A hidden place of 0
// would leave the panel on the screen, over what comes after it: it hides where it was put.
TEST_F(Props, APanelsPlaceBeyondTheWorldIsAFaultAndItSlidesToItsDefault) {
    Build(R"(
      - name: Up
        Canvas: {}
        children:
          - name: Panel
            at: [30, -300]
            UiRect: {size: [200, 200]}
            PanelController: {Vertical: true, panelRectTransform: ., xVisiblePosition: 30, yVisiblePosition: 1e30, yInvisiblePosition: -1e30}
          - name: Side
            at: [900, 40]
            UiRect: {size: [200, 200]}
            PanelController: {Horizontal: true, panelRectTransform: ., xVisiblePosition: 500, xInvisiblePosition: 1e30})");
    // The number after the name is the line in the text above, counted from the empty one that
    // follows the opening bracket.
    EXPECT_THAT(TakeErrors(), ElementsAre("test:8: '-1e30' is outside the range -10000 to 10000",
                                          "test:8: '1e30' is outside the range -10000 to 10000",
                                          "test:12: '1e30' is outside the range -10000 to 10000"));
    // What the refused values fall back to: a shown place of 0, and for the hidden place the spot
    // where the scene put the panel. The axis that does not slide keeps its value, such as y 40
    // for the side panel.
    const struct {
        const char* path;
        Vec2 shown, hidden;
    } cases[] = {{"Up/Panel", {30, 0}, {30, -300}}, {"Up/Side", {500, 40}, {900, 40}}};
    for (const auto& [path, shown, hidden] : cases) {
        // Emptied for each panel, so that the list shows one call for its showing and one for its
        // hiding.
        heard.clear();
        At<PanelController>(path).ShowPanel({kNoOwner, [this] { heard.push_back("shown"); }});
        RunSeconds(1);
        EXPECT_LT(Distance(At<UiRect>(path).AnchoredPosition(), shown), 0.1f) << path;
        At<PanelController>(path).HidePanel({kNoOwner, [this] { heard.push_back("hidden"); }});
        RunSeconds(1);
        EXPECT_LT(Distance(At<UiRect>(path).AnchoredPosition(), hidden), 0.1f) << path;
        EXPECT_THAT(heard, ElementsAre("shown", "hidden")) << path;
    }
}

// A speed at which a slide or a snap would never end, or a drift beyond the world, costs its line.
TEST(Speeds, OutsideTheirRangeCostTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"{ScrollView: {}, SnapScrollRect: {speed: 0}}", "'0' is outside the range 1 to 1000"},
        {"{UiRect: {}, PanelAlignUI: {speed: 0}}", "'0' is outside the range 0.0166667 to 60"},
        {"{Screwdriver: {speed: 0}}", "'0' is outside the range 0.5 to 1000"},
        {"{CloudMovement: {clouds: ., Speed: 1e30}}", "'1e30' is outside the range 0 to 1000 in size"},
        {"{AxisController: {list: [], axisSpeed: -1e30}}", "'-1e30' is outside the range 0 to 1000 in size"},
    };
    int built = 0;
    for (const auto& [values, fault] : cases) {
        const std::string object = values;
        // Puts a name in front of the case's own keys by dropping its opening brace:
        // "{Screwdriver: {speed: 0}}" becomes "[{name: Thing3, Screwdriver: {speed: 0}}]". The
        // closing brace is still that of the case.
        Build(fmt::format("[{{name: Thing{}, {}]", ++built, object.substr(1)));
        // Looks for the fault among the errors, so a case may report others beside it.
        EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr(fault))) << values;
    }
}

TEST_F(Props, AnUprightPagerInASidePanelShowsItsPage) {
    Build(R"(
      - name: Side
        Canvas: {}
        children:
          - name: Panel
            at: [900, 40]
            UiRect: {size: [200, 200]}
            PanelController: {Horizontal: true, panelRectTransform: ., xVisiblePosition: 500, xInvisiblePosition: 900}
            ScrollView: {content: ./Pages, horizontal: false}
            SnapScrollRect: {speed: 100, indicators: [./One, ./Two], tabName: ./Title, tabNamePrefix: "Page "}
            children:
              - {name: Pages, UiRect: {size: [200, 400]}, children: [{name: A}, {name: B}]}
              - {name: One}
              - {name: Two, active: false}
              - {name: Title, UiText: {}})");
    At<PanelController>("Side/Panel").ShowPanel({kNoOwner, [this] { heard.push_back("shown"); }});
    // Called while the panel is still sliding in, to show that the two movements do not disturb
    // each other. There are two pages, 400 units of content in a view of 200, so 5 is cut down to
    // the last one.
    At<SnapScrollRect>("Side/Panel").ChangePage(5);
    RunSeconds(1);
    EXPECT_THAT(heard, ElementsAre("shown"));
    EXPECT_LT(Distance(At("Side/Panel").LocalPosition(), {500, 40}), 0.1f);
    // The far end of an upright scroll of two pages.
    EXPECT_NEAR(At<ScrollView>("Side/Panel").Position().y, 1, 0.01f);
    EXPECT_FALSE(At("Side/Panel/One").IsActive());
    EXPECT_TRUE(At("Side/Panel/Two").IsActive());
    // The title counts pages from 1, so the second page, index 1, reads 2.
    EXPECT_EQ(At<UiText>("Side/Panel/Title").text, "Page 2");
}

}  // namespace
}  // namespace test
