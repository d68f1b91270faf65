/*
 * Plays a visit to the refuelling station and checks its stages: the cap is turned open, the
 * pistol dropped near the tank, the pump key held and the price paid. PlayUntil carries the game
 * to the stage a test needs, while RunUntil waits. Stages hand their results on through static
 * events, preferences such as CurrentTask, RefillTask and car, and the fuel cost in the buffer
 * manager. The terminal tests skip the visit: they build the terminal from its template in a small
 * scene and start it with a price.
 */
#include "engine/platform/preferences.h"
#include "engine/render/screen.h"
#include "framework/core/buffer_manager.h"
#include "game/core/money/checkout.h"
#include "game/stations/refuel/game_manager.h"
#include "game/stations/refuel/tank_close_up.h"
#include "tests/support/play.h"
#include "tests/support/touch.h"

namespace game {

// For the tests' names: ctest takes a parameter's printed value for its name.
void PrintTo(FuelType type, std::ostream* out) {
    *out << NameOf(type);
}

}  // namespace game

namespace test {
namespace {

using namespace game;
using Refill::GasStationManager;

constexpr const char* kRing = "CloseUp/PopUp/Progress/Ring";
constexpr const char* kPistol = "Offer/Pistol";
constexpr const char* kStartKey = "PumpPanel/Panel/Start";

Refill::Car& Client() {
    return Refill::GameManager::Instance()->CurrentCar();
}

bool IsGestureShown() {
    return std::ranges::any_of(World::FindAll<Skeleton>(), [](const Skeleton* skeleton) {
        const std::string gesture = skeleton->AnimationName();
        return skeleton->IsVisible() && (gesture.starts_with("Tap") || gesture.starts_with("Twist"));
    });
}

bool PlayUntilShown(const std::string& path) {
    return PlayUntil([&] { return At(path).IsActive(); });
}

std::string TextAt(const std::string& path) {
    return At<UiText>(path).text;
}

// A point 2 units from the ring's centre, with 0 degrees to its right. Angles grow against the
// clock, so a clockwise turn is a falling angle.
Spot AroundCap(float degrees) {
    return Spot::InWorld(Vec2(At(kRing).Position()) + Rotated({2, 0}, degrees));
}

TEST(Refuelling, AVisitIsCountedOnceAndHandsItsCarToTheRoad) {
    Preferences::SetInt("CurrentTask", 0);
    StartGame("Refill");
    // Name and skin have to match on each car, inactive ones too: the visit stores the owner's
    // name under "car", and the road scene looks up the skin to show by that name.
    for (const auto* car : World::FindAll<Refill::Car>(/*include_inactive=*/true)) {
        EXPECT_EQ(car->Owner().Name(), car->CarAnimation().SkinName());
    }
    const std::string client = Client().Owner().Name();

    ASSERT_TRUE(PlayUntilShown("Checkout"));
    EXPECT_EQ(At<Skeleton>("Station/Attendant").Attachment("WeaponL1"), "pistolGreen");
    EXPECT_FALSE(At("Station/Pump/Green").IsActiveSelf());
    ASSERT_TRUE(PlayUntil([] { return !Client().Owner().IsActiveSelf(); }));
    EXPECT_EQ(At<Skeleton>("Station/Attendant").Attachment("WeaponL1"), "");
    EXPECT_TRUE(At("Station/Pump/Green").IsActive());
    EXPECT_LT(Distance(At("Station/Attendant").Position(), At("Points/AttendantRest").Position()), 0.01f);

    ASSERT_TRUE(RunUntil([] { return IsIn("Road"); }));
    EXPECT_EQ(Preferences::GetString("car"), client);
    EXPECT_EQ(Preferences::GetInt("CurrentTask"), 1);
    EXPECT_EQ(Preferences::GetString("RefillTask"), "terminal");
}

// Each payment begun turns the rotation, so the two runs leave each kind of payment at other moments.
TEST(Refuelling, CanBeLeftAtAnyMoment) {
    ExpectLeavingWorksAtAnyMoment("Refill");
}

TEST(Refuelling, CanBeLeftAtAnyMomentStartingWithTheCard) {
    Preferences::SetString("RefillTask", "terminal");
    ExpectLeavingWorksAtAnyMoment("Refill");
}

TEST(Refuelling, LeavingWhileTheCardPaymentRunsOutCountsNoVisit) {
    Preferences::SetInt("CurrentTask", 0);
    Preferences::SetString("RefillTask", "terminal");
    StartGame("Refill");
    const auto& terminal = At<Terminal>("Terminal/Machine/Face");
    // Waits for on and then for off, because the second wait alone would pass at once while the
    // terminal has not been switched on yet.
    ASSERT_TRUE(PlayUntil([&] { return terminal.IsOn(); }));
    ASSERT_TRUE(PlayUntil([&] { return !terminal.IsOn(); }));
    Tap(*World::FindAllByTag(playtest::kWayOutTag).front());
    RunSeconds(15);
    EXPECT_TRUE(IsIn("Hangar"));
    EXPECT_EQ(Preferences::GetInt("CurrentTask"), 0);
}

TEST(Refuelling, ZoomsByTheScreensShape) {
    StartGame("Refill");
    RunFrames(2);
    // With a height of 1000 the widths give ratios of 1.7, 1.6, 1.5 and 1.499. The zoom does not
    // simply follow the ratio: 1.6 shares its sizes with 1.499, not with its neighbours. The last
    // two cases pin the edge at exactly 1.5.
    const std::tuple<int, float, float> cases[] = {
        {1700, 3.5f, 5.5f}, {1600, 4.7f, 6.84f}, {1500, 3.5f, 5.5f}, {1499, 4.7f, 6.84f}};
    for (const auto& [width, close, wide] : cases) {
        SCOPED_TRACE(width);
        Screen::SetSize(width, 1000);
        TapOnCollider::OnTapTank()();
        RunSeconds(1);
        EXPECT_FLOAT_EQ(Camera::Main()->size, close);
        RotationCup::onCupOpen()();
        RunSeconds(1);
        EXPECT_FLOAT_EQ(Camera::Main()->size, wide);
    }
}

TEST(Refuelling, TheCarHasTheMovementsThatAScenesCallsCanAskFor) {
    StartGame("Refill");
    RunSeconds(5);
    const std::pair<const char*, const char*> cases[] = {{"OpenTank", "open"},
                                                         {"WindowOpening", "open"},
                                                         {"CloseTank", "closed"},
                                                         {"WindowClosing", "closed"}};
    for (const auto& [operation, flap] : cases) {
        Schema::FindOperation(At("Director"), operation)();
        RunSeconds(1);
        EXPECT_EQ(Client().CarAnimation().Attachment("Flap"), flap) << operation;
    }
}

TEST(FuelCap, OpensOnceAfterTwentyClockwiseStepsWithAHintAtEachStage) {
    int openings = 0;
    RotationCup::onCupOpen() += {kNoOwner, [&] { ++openings; }};
    StartGame("Refill");
    ASSERT_TRUE(RunUntil(IsGestureShown, 6));
    Tap(Client().Cap());
    EXPECT_FALSE(IsGestureShown());
    RunSeconds(1);
    EXPECT_TRUE(IsGestureShown());

    const float& progress = At<UiImage>(std::string(kRing) + "/Filling").fill.amount;
    Press(AroundCap(120));
    for (const float backwards : {130.f, 140.f, 150.f}) MoveTo(AroundCap(backwards));
    EXPECT_EQ(progress, 0);
    float angle = 150;
    // Each step of 8 degrees adds a twentieth, so 19 of them fill 0.95. They take the angle from
    // 150 to -2, which also checks the passage through zero.
    for (int step = 0; step < 19; ++step) MoveTo(AroundCap(angle -= 8));
    EXPECT_FLOAT_EQ(progress, 0.95f);
    EXPECT_TRUE(IsPlaying("win_baggage"));
    RunSeconds(0.3f);
    EXPECT_FALSE(IsPlaying("win_baggage"));
    EXPECT_EQ(openings, 0);

    // Only the first of these five steps is needed to reach twenty; the other four show that a
    // full ring does not open the cap again.
    for (int step = 0; step < 5; ++step) MoveTo(AroundCap(angle -= 8));
    EXPECT_EQ(openings, 1);
    EXPECT_FALSE(IsGestureShown());
}

TEST(FuelPistol, FliesBackUnlessDroppedNearTheTank) {
    StartGame("Refill");
    ASSERT_TRUE(PlayUntilShown(kPistol));
    RunFrames(2);
    const Vec3 rest = At(kPistol).Position();
    const Vec2 tank = Client().Tank->Position();

    // 3.05 units from the tank is too far and 2.95 below is near enough, so the two drops close in
    // on a limit of about 3.
    Drag(kPistol, Spot::InWorld(tank + Vec2(3.05f, 0)));
    Press(kPistol);  // in flight it cannot be caught
    RunSeconds(1);
    Release();
    EXPECT_EQ(At(kPistol).Position(), rest);
    EXPECT_TRUE(At(kPistol).IsActive());

    // Set just before the drop: the pistol's own type decides which pump pistol is taken and where
    // the attendant goes.
    At<Refill::PistolController>(kPistol).type = FuelType::blue;
    Drag(kPistol, Spot::InWorld(tank + Vec2(2.95f, 0)));
    EXPECT_FALSE(At(kPistol).IsActive());
    ASSERT_TRUE(RunUntil([] { return !At("Station/Pump/Blue").IsActive(); }, 3));
    EXPECT_EQ(At<Skeleton>("Station/Attendant").Attachment("WeaponL1"), "pistolBlue");
    EXPECT_LT(Distance(At("Station/Attendant").Position(), At("Points/AtBlue").Position()), 0.01f);
}

class PistolHint : public testing::TestWithParam<FuelType> {};

// The panel is in 2.5 s after the order, the director's hint 3 s later, and a reminder for any colour
// within 5 s, like every hand.
TEST_P(PistolHint, ShowsForTheOrderedColourAndForAnyOnceTheChildHasWaitedLonger) {
    const SceneValue wait("Refill", "Offer", "IdleHint", "wait");
    EXPECT_TRUE(wait.Is(4.0f, "the reminder for any colour comes 4 s after the pistol"));
    StartGame("Refill");
    RunSeconds(5);
    Client().OrderEvent(GetParam(), 10);
    // Counted from the order, the director's hint is due at 2.5 + 3 = 5.5 s and the reminder at
    // 2.5 + 4 = 6.5 s. At 6 s a hand can therefore only be the director's, which comes for green
    // alone; at 7.4 s the reminder is there for red as well.
    RunSeconds(6);
    EXPECT_EQ(At<FingerSwipe>("PistolFinger").FingerState(), GetParam() == FuelType::green);
    RunSeconds(1.4f);
    EXPECT_TRUE(At<FingerSwipe>("PistolFinger").FingerState());
}

INSTANTIATE_TEST_SUITE_P(Orders, PistolHint, testing::Values(FuelType::green, FuelType::red));

TEST(FuelPump, RoundsPricesAndAmounts) {
    // The expected values fit amount times rate plus one: 10 * 0.7 + 1 = 8 and 25 * 0.5 + 1 =
    // 13.5. The cast cuts fractions, so a sum slightly under 8 would fail here as 7.
    EXPECT_EQ(static_cast<int>(GasStationManager::PriceOf(10, 0.7f)), 8);
    EXPECT_EQ(GasStationManager::PriceOf(25, 0.5f), 13.5f);
    EXPECT_EQ(GasStationManager::FuelText(7.25f), "7.3");
    EXPECT_EQ(GasStationManager::FuelText(0.4f), "0.4");
}

TEST(FuelPump, CountsOnlyWhileHeldAndKeepsItsCountThroughAClear) {
    StartGame("Refill");
    ASSERT_TRUE(PlayUntil([] { return IsPlaying("n-30"); }));
    Press(kStartKey);
    RunSeconds(0.3f);
    EXPECT_TRUE(IsPlaying("benzin"));
    const Object& hint = At("PumpPanel/Panel/Start/Hint/Hand");
    EXPECT_FALSE(hint.IsActive());
    Release();
    const int ordered = Refill::GameManager::Instance()->QuantityFuel();
    const float left = std::stof(TextAt("PumpPanel/Panel/Fuel"));
    // The amount left was read at the release and is compared with the slider only after these 5
    // s, so a pump that counted on without the key would be noticed.
    RunSeconds(5);
    EXPECT_FALSE(IsPlaying("benzin"));
    EXPECT_TRUE(hint.IsActive());
    EXPECT_LT(left, ordered);
    EXPECT_NEAR(At<Slider>("PumpPanel/Panel/Progress").Amount(), 1 - left / ordered, 0.01f);

    Tap("PumpPanel/Panel/Clear");
    EXPECT_EQ(TextAt("PumpPanel/Panel/Fuel"), "0");
    // The clear emptied the display but not the count, so a new press brings the old amount back.
    // The key then stays down until the checkout appears.
    Press(kStartKey);
    RunFrames(2);
    EXPECT_NEAR(std::stof(TextAt("PumpPanel/Panel/Fuel")), left, 0.6f);

    ASSERT_TRUE(RunUntil([] { return At("Checkout").IsActive(); }, 10));
    // Integer division drops the half of an odd order: 25 gives 12 + 1 = 13, which is 13.5 cut to
    // an int.
    const int price = ordered / 2 + 1;
    EXPECT_EQ(Jov::BufferManager::GetVar<int>(Vars::FuelCost), price);
    EXPECT_EQ(TextAt("PumpPanel/Panel/Money"), std::to_string(price));
}

// The key fills only while it is held, so its hand holds it, from the moment the key takes touches, as
// long as the fuel still to pump takes (the pump counts 4 a second) and a little more, and is gone once
// the key is off again.
TEST(FuelPump, ItsHandHoldsTheKeyAsLongAsTheFillingTakes) {
    StartGame("Refill");
    const Object& hand = At("PumpPanel/Panel/Start/Hint/Hand");
    const auto& picture = At<SpriteRenderer>("PumpPanel/Panel/Start/Hint/Hand/Tip/Hand");
    const auto& key = At<SpriteTouchHandler>(kStartKey);
    const auto pressed = [&] { return hand.IsActive() && picture.sprite->name == "ui/hand:pressed"; };
    const auto held = [&] {
        EXPECT_TRUE(RunUntil(pressed, 4));
        float seconds = 0;
        // Adds up frame times while the hand presses; the 10 s limit ends the loop if it does not
        // let go.
        for (; pressed() && seconds < 10; seconds += Time::Delta()) RunFrames(1);
        return seconds;
    };
    bool shown_on_a_dead_key = false;
    ASSERT_TRUE(PlayUntil([&] {
        // Gathered in every frame of the wait, since a hand shown too early could be gone again by
        // the time of the check below.
        shown_on_a_dead_key |= hand.IsActive() && key.turn_off;
        return IsPlaying("n-30");
    }));
    EXPECT_FALSE(shown_on_a_dead_key);
    const int ordered = Refill::GameManager::Instance()->QuantityFuel();
    // An order of 25 should be held for 25 / 4 + 0.5 = 6.75 s; the float divisor keeps the quarter
    // seconds.
    EXPECT_NEAR(held(), ordered / 4.f + 0.5f, 0.05f);

    Press(kStartKey);
    EXPECT_FALSE(hand.IsActive());
    RunSeconds(1);
    Release();
    const float left = std::stof(TextAt("PumpPanel/Panel/Fuel"));
    EXPECT_LT(left, ordered - 1);
    EXPECT_NEAR(held(), left / 4 + 0.5f, 0.05f);

    Press(kStartKey);
    ASSERT_TRUE(RunUntil([&] { return key.turn_off; }, 8));
    Release();
    RunSeconds(4);
    EXPECT_FALSE(hand.IsActive());
}

class CardTerminal : public testing::Test {
protected:
    void SetUp() override {
        StartGame("test/RefuelExtras");
        RunSeconds(1);
        Build("- {name: Terminal, template: refuel/terminal}");
        At<TerminalManager>("Terminal").FinishedEvent += {kNoOwner, [this] { ++payments_; }};
        At<TerminalManager>("Terminal").StartGame(31);
        RunFrames(2);
    }

    // Drops the card the given distance above the reader's mark. The tests put the limit near 1:
    // 1.05 is refused, 0.95 is taken.
    static void DropCard(float off_the_mark) {
        const Vec2 mark = At("Terminal/Reader/Mark").Position();
        Drag("Terminal/Card", Spot::InWorld(mark + Vec2(0, off_the_mark)));
        RunSeconds(1);
    }
    static Object& OnFace(const std::string& name) { return At("Terminal/Machine/Face/" + name); }
    static std::string Display() { return OnFace("Digits").Require<UiText>().text; }

    int payments_ = 0;
};

TEST_F(CardTerminal, WaitsForTheCardAndThenPaysOnceWhateverIsTyped) {
    RunSeconds(2.1f);
    EXPECT_TRUE(At<FingerSwipe>("Terminal/Finger").FingerState());
    DropCard(1.05f);
    EXPECT_FALSE(At<FingerSwipe>("Terminal/Finger").FingerState());
    Tap(OnFace("Key3"));
    Tap(OnFace("Pay"));
    RunSeconds(4);
    EXPECT_EQ(Display(), "");
    EXPECT_TRUE(RunUntil([] { return At<FingerSwipe>("Terminal/Finger").FingerState(); }, 2));

    DropCard(0.95f);
    // The first Pay is accepted though no price was typed. The second Pay and the digit come too
    // late: the display keeps the price and the payment is counted once.
    Tap(OnFace("Pay"));
    Tap(OnFace("Pay"));
    Tap(OnFace("Key3"));
    EXPECT_EQ(Display(), "$ 31");
    RunSeconds(2.5f);
    EXPECT_EQ(payments_, 0);
    RunSeconds(2);
    EXPECT_EQ(payments_, 1);
}

TEST_F(CardTerminal, TakesTwoDigitsAndGoesGreenForThePrice) {
    DropCard(0);
    // Covers the edges of typing: a leading zero leaves the price on display, a third digit is
    // dropped, and Clear brings the price back. The key is green only for a typed 31, not for the
    // "$ 31" shown as a prompt, which is why Clear turns it red.
    const std::tuple<const char*, const char*, const char*> steps[] = {
        {"Key0", "$ 31", "pay_red"},  {"Key1", "1", "pay_red"},    {"Key0", "10", "pay_red"},
        {"Clear", "$ 31", "pay_red"}, {"Key3", "3", "pay_red"},    {"Key1", "31", "pay_green"},
        {"Key5", "31", "pay_green"},  {"Clear", "$ 31", "pay_red"}};
    for (const auto& [key, shown, picture] : steps) {
        Tap(OnFace(key));
        EXPECT_EQ(Display(), shown) << key;
        EXPECT_EQ(OnFace("Pay").Require<UiImage>().sprite->ShortName(), picture) << key;
    }
}

TEST_F(CardTerminal, AHandLeadsFromASlipThroughThePriceToThePayKey) {
    const Object& hand = At("Terminal/KeyHint/Hand/Hand");
    const auto is_shown = [&] { return hand.IsActive(); };
    EXPECT_FALSE(RunUntil(is_shown, 6));
    DropCard(0);
    Tap(OnFace("Key7"));
    // After the wrong 7, following the hand means tapping Clear, 3, 1 and Pay in turn. The last
    // two displays are equal because Pay leaves the typed 31 in place.
    for (const char* shown : {"$ 31", "3", "31", "31"}) {
        ASSERT_TRUE(RunUntil(is_shown, 5));
        Tap(Spot::InWorld(hand.Position()));
        EXPECT_EQ(Display(), shown);
    }
    EXPECT_FALSE(RunUntil(is_shown, 6));
    EXPECT_EQ(payments_, 1);
}

TEST_F(CardTerminal, ADigitTooManyLeavesThePayKeyGreenUntilAClear) {
    // Replaces the price of 31 from SetUp with one of a single digit, which leaves room on the
    // display for a digit too many.
    At<TerminalManager>("Terminal").StartGame(5);
    DropCard(0);
    const std::pair<const char*, const char*> steps[] = {
        {"Key5", "pay_green"}, {"Key5", "pay_green"}, {"Clear", "pay_red"}};
    for (const auto& [key, picture] : steps) {
        Tap(OnFace(key));
        EXPECT_EQ(OnFace("Pay").Require<UiImage>().sprite->ShortName(), picture) << key;
    }
}

}  // namespace
}  // namespace test
