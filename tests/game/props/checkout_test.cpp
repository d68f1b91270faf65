/*
 * Pays at the checkout by dragging notes and coins between wallet and tray, and checks the sum
 * shown, the sounds, the hint finger and the two events of a finished payment. The fixture starts
 * a small scene and counts both events; Open sets a price and restarts the checkout, and Pay, Pile
 * and Display act on what it then shows. One test hands the paying to the automatic player
 * instead.
 */
#include "tools/playtest/players/checkout.h"

#include "engine/ui/touch_probe.h"
#include "framework/core/buffer_manager.h"
#include "game/core/money/checkout.h"
#include "game/tutorial/finger_swipe.h"
#include "tests/support/play.h"
#include "tests/support/touch.h"

namespace test {
namespace {

using namespace game;
using testing::ElementsAre;

class Checkout : public testing::Test {
protected:
    void SetUp() override {
        StartGame("test/Checkout");
        RunSeconds(1);
        CheckOutController::OnPayOk += {kNoOwner, [this] { ++paid; }};
        CheckOutController::OnPaySuccess += {kNoOwner, [this] { ++successes; }};
    }

    static void Open(int price) {
        At("Checkout").SetActive(false);
        // Set while the checkout is off, so that switching it on again starts it with the new
        // price.
        Jov::BufferManager::SetVar(Vars::FuelCost, price);
        At("Checkout").SetActive(true);
        RunFrames(2);
    }
    static const auto& Pile(const std::string& path) {
        return At<MoneyItemHolder>("Checkout/Shop/" + path + "/Holder").Items();
    }
    // Takes the last piece of the pile. The pile must not be empty, as back() on an empty list is
    // undefined.
    static void Pay(const std::string& pile) { Drag(*Pile("Wallet/" + pile).back(), "Checkout/Shop/Tray"); }
    static std::string Display() {
        return At<UiText>("Checkout/Price").text + At<UiText>("Checkout/Sign").text +
               At<UiText>("Checkout/Paid").text;
    }

    int paid = 0, successes = 0;
};

TEST_F(Checkout, RefusesTooMuchAndLocksAtTheExactSum) {
    Open(7);
    EXPECT_EQ(Display(), "7>0");
    Pay("Fives");
    Pay("Ones");
    // Five and one are 6, and a two would make 8, over the price of 7: the coin goes back and the
    // wallet holds its five twos again.
    Pay("Twos");
    EXPECT_EQ(Display(), "7>6");
    EXPECT_EQ(Pile("Wallet/Twos").size(), 5u);
    EXPECT_EQ(paid, 0);

    Pay("Ones");
    EXPECT_EQ(Display(), "7=7");
    EXPECT_EQ(At<UiText>("Checkout/Paid").color, (Color{0, 1, 0}));
    // One sound for each of the four payments, the third being the refusal.
    EXPECT_THAT(Traced("sound", "name"), ElementsAre("dengi", "moneta", "hp-43", "moneta"));

    // With the exact sum reached, nothing can be taken back from the tray.
    Drag(*Pile("Tray/Fives").back(), "Checkout/Shop/Wallet");
    EXPECT_EQ(Display(), "7=7");
    EXPECT_EQ(successes, 0);
    RunSeconds(2);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(successes, 1);
}

TEST_F(Checkout, MoneyCanBeTakenBackAndAStrayDropReturnsToItsPile) {
    Open(20);
    Pay("Tens");
    Pay("Twos");
    Drag(*Pile("Tray/Tens").back(), "Checkout/Shop/Wallet");
    EXPECT_EQ(Display(), "20>2");
    EXPECT_EQ(Pile("Wallet/Tens").size(), 2u);

    // A held piece lies its depth away from the camera, which stands at z -10.
    Object& coin = *Pile("Wallet/Ones").back();
    Press(coin);
    MoveTo("Checkout/Shop/Room/Cashier", 4);
    EXPECT_FLOAT_EQ(coin.Position().z, -5);
    Release();
    EXPECT_LT(Distance(coin.Position(), At("Checkout/Shop/Wallet/Ones").Position()), 0.5f);
    EXPECT_EQ(Display(), "20>2");
}

TEST_F(Checkout, ThePlayerPaysEveryPriceWhateverLiesOnTheCounter) {
    playtest::Hand hand;
    auto& runner = At<Camera>("Camera");
    for (int price = 1; price <= 20; ++price) {
        Open(price);
        // Puts down up to three coins before the player starts, some of which do not fit. For 7
        // there are three twos, leaving 1 to pay; for 1 there is a single two, which is too much.
        for (int i = 0; i < price % 4; ++i) Pay(price % 3 ? "Twos" : "Ones");
        const RoutineHandle paying = runner.StartRoutine(playtest::PayAtCheckout(hand));
        ASSERT_TRUE(RunUntil([&] { return !paying; }));
        // The count runs on through the loop, so after the price of 3 it must be 3: one payment
        // for each price, no more.
        EXPECT_EQ(paid, price);
    }
}

TEST_F(Checkout, AFingerShowsAPieceThatFitsUntilTheChildActs) {
    const auto& hint = At<FingerSwipe>("Checkout/Hint");
    const SpriteRef& carried = At<SpriteRenderer>("Checkout/Hint/Finger/Piece").sprite;
    Open(18);
    // The largest piece that still fits, step by step: 18 less 10 leaves 8, less 5 leaves 3, less
    // 2 leaves 1.
    const std::pair<std::string, const char*> steps[] = {
        {"Tens", "note_10"}, {"Fives", "note_5"}, {"Twos", "coin_2"}, {"Ones", "coin_1"}};
    for (const auto& [pile, picture] : steps) {
        ASSERT_TRUE(RunUntil([&] { return hint.FingerState(); }, 5));
        const Object& piece = *Pile("Wallet/" + pile).back();
        // The hint has to point at a piece that a touch on that very spot would pick up.
        EXPECT_TRUE(TouchProbe::At(TouchProbe::ScreenPosition(At("Checkout/Hint/Finger"))).Reaches(piece))
            << pile;
        EXPECT_EQ(carried->ShortName(), picture);
        Pay(pile);
        EXPECT_FALSE(hint.FingerState() || carried);
    }
    // The sum is exact now, so no further finger may come.
    EXPECT_FALSE(RunUntil([&] { return hint.FingerState(); }, 6));
}

TEST_F(Checkout, TheSuccessCallEndsWithTheCheckout) {
    // A price of 0 counts as paid at once. The success call follows later, and must not come when
    // the checkout is destroyed in between.
    Open(0);
    EXPECT_EQ(paid, 1);
    At("Checkout").Destroy();
    RunSeconds(3);
    EXPECT_EQ(successes, 0);
}

}  // namespace
}  // namespace test
