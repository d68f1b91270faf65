/*
 * Plays the painting station by touch, from the customer's order to the paid car, and checks
 * colours, money, sounds and hints on the way. AwaitOrder starts the station and waits for the
 * spoken order; AwaitSpray goes on from there, picks the ordered colour and waits for the spray
 * can. The tests then tap pots, drag the can or hold the lift's buttons, and read the outcome
 * through Director and the trace. Timings sit close to the scene's own waits, so a changed wait in
 * the scene can need a changed number here.
 */
#include "engine/physics/collider.h"
#include "engine/render/screen.h"
#include "game/stations/painting/paint_shop/platform_manager.h"
#include "game/stations/painting/tutorial_manager.h"
#include "tests/game/painting/shop_test.h"

namespace test {
namespace {

using namespace game;

// A failed ASSERT leaves only this helper, so the calling test still runs on and may report
// further failures.
void AwaitOrder() {
    StartGame("Painting");
    ASSERT_TRUE(RunUntil([] { return TimesHeard("n-35") > 0; }));
}

// The paint shop's hint wait, which the tests of its hand rely on.
SceneValue HintWait() {
    SceneValue wait("Painting", "Hints", "Painting::TutorialManager", "timeWait");
    EXPECT_TRUE(wait.Is(3.0f, "the hand comes after three seconds of rest"));
    return wait;
}

void AwaitSpray() {
    AwaitOrder();
    RunSeconds(1);
    // The ordered colour itself is picked, so these tests do not depend on which one the car asks
    // for.
    Pick(Director().Car().PaintingColor());
    ASSERT_TRUE(RunUntil([] { return Director().GetSpray().IsReady(); }));
}

TEST(PaintShop, TheCarTakesThePickedColourEvenAgainstItsWishAndPays) {
    AwaitOrder();
    const ShopCar& car = Director().Car();
    EXPECT_NE(car.PaintingColor(), car.ArrivalColor());
    RunSeconds(1.3f);
    EXPECT_GT(Pot(car.PaintingColor()).LocalScale().x, 1);
    EXPECT_TRUE(At<SpriteRenderer>("Wish/Picture").sprite);

    const SceneValue reward("Painting", "Director", "Painting::GameManager", "reward");
    EXPECT_TRUE(reward.Is(20, "the paint shop pays 20 for a car"));
    const int money = GameSettings::GetGameMoney();
    // Never the ordered colour, so the skin checked below can only come from the pick.
    const CarColor picked = OtherThan(car.PaintingColor());
    Pick(picked);
    ASSERT_TRUE(PlayUntil([] { return TimesHeard("cash") > 0; }));
    EXPECT_EQ(car.CurrentSkeletonCar()->SkinName(), NameOf(picked) + "Car");
    ASSERT_TRUE(RunUntil([] { return IsIn("Hangar"); }));
    EXPECT_EQ(GameSettings::GetGameMoney(), money + reward.As<int>()) << "the " << reward.Named();
    EXPECT_EQ(TimesHeard("n-35"), 1);
}

TEST(PaintShop, ASecondPickWhileThePanelLeavesIsIgnored) {
    AwaitOrder();
    RunSeconds(1);
    const Object& driver = Director().Car().CurrentSkeletonDriver()->Owner();
    // Kept from before the picks, to show at the end that the driver's x has not shifted at all.
    const float seat = driver.LocalPosition().x;
    Pick(CarColor::Red);
    Pick(CarColor::Green);
    // Two picks, one sound: the first pick has already closed the choice.
    EXPECT_EQ(TimesHeard("StarsSound"), 1);
    ASSERT_TRUE(PlayUntil([] { return TimesHeard("cash") > 0; }));
    EXPECT_EQ(Director().Car().PaintingColor(), CarColor::Red);
    EXPECT_EQ(driver.LocalPosition().x, seat);
}

TEST(PaintShop, APickWhileTheCloudFadesInLeavesNoWishBehind) {
    AwaitOrder();
    RunSeconds(0.4f);
    Pick(CarColor::Red);
    // Proves that the pick landed and turned the cloud to fading out, before the checks below look
    // for leftovers of the fade-in.
    ASSERT_EQ(At<Skeleton>("Wish/Cloud").AnimationName(), "FadeOut");
    RunSeconds(1);
    EXPECT_FALSE(At<SpriteRenderer>("Wish/Picture").sprite);
    // The whole trace is searched, so a cloud that went on to its idle animation for just a moment
    // is found too.
    EXPECT_THAT(Traced("anim", "name"), testing::Not(testing::Contains("FadeInIdle")));
}

TEST(PaintShop, OnlyTheHeldCanPaintsAndOnlyTheBodyCounts) {
    const SceneValue wait = HintWait();
    AwaitSpray();
    const Rect box = CurrentMask().Area();
    // A stroke of two units across the body with a bare finger, away from the can, must not paint.
    Drag(Spot::InWorld(box.Center()), Spot::InWorld(box.Center() - Vec2(0, 2)));
    EXPECT_EQ(CurrentMask().CleaningPercent(), 0);
    ASSERT_TRUE(RunUntil(FingerShows, wait.As<float>()));

    // The corner of the box above the hood is air.
    const Vec2 reach = Director().GetSpray().Reach();
    Press("Spray/Can");
    MoveTo(Spot::InWorld(Vec2(box.min.x + 0.1f, box.max.y - 0.1f) - reach));
    RunSeconds(0.5f);
    EXPECT_FALSE(FingerShows());
    // The mask is not empty at this pixel while the percentage stays 0, so spray in the air does
    // not count as progress.
    EXPECT_GT(Director().Car().CurrentObjectToPaint()->CarColor().mask.texture->Pixel(108, 108).a, 0);
    EXPECT_EQ(CurrentMask().CleaningPercent(), 0);

    MoveTo(Spot::InWorld(Vec2(box.Center().x, box.min.y + 1) - reach));
    RunFrames(2);
    Release();
    // Read after the release, as the base for the last check: once the can is let go the share
    // must not grow.
    const float painted = CurrentMask().CleaningPercent();
    EXPECT_GT(painted, 0.05f);
    EXPECT_THAT(Traced("stop", "name"), testing::Contains("Spraying"));
    // The hint's wait starts over at the release; the extra 0.1 second leaves room for whole
    // frames.
    EXPECT_TRUE(RunUntil(FingerShows, wait.As<float>() + 0.1f));
    EXPECT_EQ(CurrentMask().CleaningPercent(), painted);
}

TEST(PaintShop, TheFingerLeadsToThePaintThatIsLeft) {
    AwaitSpray();
    EXPECT_TRUE(SprayWhereTheFingerLeads());
}

TEST(PaintShop, ACanLetGoInACornerComesBackWithinReach) {
    HintWait();
    AwaitSpray();
    Drag("Spray/Can", Vec2(5, Screen::Height() - 5));  // under the home button
    RunSeconds(0.5f);
    const Rect view = Camera::Main()->View(), can = At<BoxCollider>("Spray/Can").Bounds();
    // The bounds are an upright box, so holding its lowest and highest corner means holding all of
    // the can.
    EXPECT_TRUE(view.Contains(can.min) && view.Contains(can.max));
    EXPECT_TRUE(SprayWhereTheFingerLeads());
}

TEST(PaintShop, TheLiftCarriesTheCarWhileItsButtonIsHeld) {
    AwaitOrder();
    auto& lift = At<Painting::PlatformManager>("Lift");
    // Collects the limit events in the order they fire. The final check thereby covers the order
    // and also that a button held on against a stop does not fire the event again.
    std::vector<std::string> limits;
    lift.PlatformHighestPosition += {&lift, [&] { limits.push_back("top"); }};
    lift.PlatformLowestPosition += {&lift, [&] { limits.push_back("bottom"); }};
    lift.ControlPanel().MovePult(true);
    RunSeconds(2.5f);
    const float floor = At("Car").Position().y;
    const auto hold = [&](const Collider& button, float seconds) {
        Press(Spot::InWorld(button.Bounds().Center()));
        RunSeconds(seconds);
        Release();
        RunSeconds(0.5f);
        return At("Car").Position().y - floor;
    };
    // The car moves one unit a second: half a second gives 0.5. Two more seconds would give 2.5,
    // but the top stop ends the ride at 1.5. Two seconds down from there are longer than the 1.5
    // needed, so the car rests on the floor at 0.
    EXPECT_NEAR(hold(lift.ControlPanel().UpButton(), 0.5f), 0.5f, 0.05f);
    EXPECT_NEAR(hold(lift.ControlPanel().UpButton(), 2), 1.5f, 0.02f);
    EXPECT_NEAR(hold(lift.ControlPanel().DownButton(), 2), 0, 0.02f);
    EXPECT_THAT(limits, testing::ElementsAre("top", "bottom"));
    EXPECT_EQ(TimesHeard("PlatformStop"), 2);
}

TEST(PaintShop, TheHintStagesThatNoVisitEntersWork) {
    AwaitOrder();
    auto& hints = *Painting::TutorialManager::Instance();
    const auto& lift_finger = At<SpriteRenderer>("Hints/LiftFinger/Finger/Hand");
    // The stage is set by hand, as playing through a visit does not lead to it.
    hints.SetState(Painting::gameStage::liftUp);
    RunSeconds(1.1f);
    EXPECT_EQ(TimesHeard("n-36"), 1);
    EXPECT_TRUE(lift_finger.IsRunning());
    // Exactly 1, so the pulse of the ordered pot has ended with the stage before.
    EXPECT_EQ(Pot(Director().Car().PaintingColor()).LocalScale().x, 1);

    // Only a stage's first showing comes early.
    hints.SetState(Painting::gameStage::liftUp);
    // Just short of the three seconds of rest, unlike the 1.1 seconds that were enough the first
    // time.
    RunSeconds(2.9f);
    EXPECT_FALSE(lift_finger.IsRunning());
    hints.SetState(Painting::gameStage::carMoveAway);
    // Longer than the wait, so a lift finger left over from the earlier stage would have shown by
    // now.
    RunSeconds(4);
    EXPECT_FALSE(lift_finger.IsRunning());
    EXPECT_FALSE(GameSettings::FirstGameState(firstGame::firstPainting));
}

TEST(PaintShop, TheCameraTakesTheSizeOfItsBandOfAspects) {
    // 2100 x 1000 is 2.1f, short of 2.1 in double precision; 1900 x 1000 reaches 1.9f.
    const std::pair<int, int> cases[] = {{2200, 7}, {2199, 6}, {2101, 6}, {2100, 5}, {1900, 5},
                                         {1700, 4}, {1600, 3}, {1500, 2}, {1499, 1}};
    // A width over 1000 is the aspect: 2200 gives 2.2 and the size 7, while one pixel less falls
    // into the next band and gives 6. The width is part of the camera's name, so the lookup finds
    // the camera built for this case.
    for (const auto& [width, size] : cases) {
        Screen::SetSize(width, 1000);
        Build(fmt::format(R"(
- name: Camera{}
  Camera: {{}}
  Painting::CameraSizeController:
    {{gameCamera: ., cameraSize21x9: 7, cameraSize21x10: 6, cameraSize37x18: 5, cameraSize16x9: 4,
     cameraSize16x10: 3, cameraSize3x2: 2, cameraSize4x3: 1}}
)",
                          width));
        EXPECT_EQ(At<Camera>(fmt::format("Camera{}", width)).size, size) << width;
    }
}

TEST(PaintShop, CanBeLeftAtAnyMoment) {
    ExpectLeavingWorksAtAnyMoment("Painting", 0.5f);
}

}  // namespace
}  // namespace test
