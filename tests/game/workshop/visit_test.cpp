/*
 * Plays the workshop scene by touch, as a child would, and checks what a visit leaves behind:
 * sounds, preferences, money and the state of the parts. Most tests start with a helper from
 * workshop.h that boots the scene and waits for the fix button or the engine bay, then drag, tap
 * and let time run. What a visit depends on, such as the stored broken part, is set before the
 * scene starts. Tests that time a hint first pin its delay with HintWait() or IdleHelpWait().
 */
#include "engine/render/screen.h"
#include "game/stations/workshop/tutorial_manager.h"
#include "game/tutorial/finger_swipe.h"
#include "game/tutorial/hint_hands.h"
#include "tests/game/workshop/workshop.h"

namespace test {
namespace {

constexpr const char* kRow = "EngineBay/Spares/Tray/Window/Row/";

Object& Button(const std::string& part) {
    return At(kRow + part);
}

// Needs an open bay in which `part` is the broken one. The second wait gives the row of spares
// time to come before a test touches Button().
void ThrowAwayAndWaitForSpares(const std::string& part) {
    RunSeconds(2);
    Drag(At("EngineBay/Parts/" + part), "EngineBay/Bin/Can");
    RunSeconds(2);
}

// Goes to the pouring stage through the manager, so no part has to be thrown away or fitted first.
void SkipToTheBottles() {
    OpenEngineBay("motor");
    At<Workshop::BrokenMotorManager>("EngineBay/Manager").EditorWaterOil();
    RunSeconds(1.1f);
}

TEST(WorkshopVisit, APuzzleIsFollowedByASecondPartAndTheVisitCountsOnce) {
    // The expected list below begins with a greeting, which depends on this scene setting.
    const SceneValue greets("Workshop", "CarScreen/Manager", "Workshop::CarRepairsManager", "audioPlay");
    EXPECT_TRUE(greets.Is(true, "the workshop greets its client with n-12 or n-13"));
    Preferences::SetInt("CurrentTask", 4);
    StartGame("Workshop");
    ASSERT_TRUE(PlayUntil([] { return IsIn("Hangar"); }));

    auto lines = Traced("sound", "name");
    // Only the n- lines are kept, so effects and music cannot disturb the exact order checked
    // next.
    std::erase_if(lines, [](const auto& name) { return !name.starts_with("n-"); });
    EXPECT_THAT(lines,
                testing::ElementsAre(testing::AnyOf("n-12", "n-13"), "n-42", "n-43", "n-45", "n-46", "n-47"));
    EXPECT_EQ(TimesHeard("GetCar"), 2);
    // Started at 4, so 5 means that the whole visit was counted once.
    EXPECT_EQ(Preferences::GetInt("CurrentTask"), 5);
    EXPECT_EQ(Preferences::GetString("BrokenEngineDetail"), "battery");
    EXPECT_FALSE(GameSettings::FirstGameState(firstGame::firstTuning));
    EXPECT_TRUE(GameSettings::FirstGameState(firstGame::firstOpenHangarScene));
}

// Each broken part is played to the end of its visit, so that the puzzles' stages are left too.
class EveryPart : public testing::TestWithParam<const char*> {};

TEST_P(EveryPart, CanBeLeftAtAnyMoment) {
    const std::string part = GetParam();
    // The part is stored again before each visit because opening the bay already changes the
    // stored value, as AnUnknownStoredPartBreaksTheMotor shows. The empty braces mean that nothing
    // has to be opened to reach the way out.
    ExpectLeavingWorksAtAnyMoment("Workshop", 1.3f, {},
                                  [part] { Preferences::SetString("BrokenEngineDetail", part); });
}
INSTANTIATE_TEST_SUITE_P(WorkshopVisit, EveryPart,
                         testing::Values("motor", "battery", "filter1", "filter2", "water1", "water2"));

TEST(WorkshopVisit, AFingerComesAfterTheWaitAndGoesWithTheNextState) {
    const float wait = HintWait();
    WaitForTheClient();
    // With the pinned wait of 4 seconds this stops at 3.8, before the finger is due; the next 0.4
    // seconds lead to 4.2, just after it.
    RunSeconds(wait - 0.2f);
    EXPECT_FALSE(IsShown("CarScreen/FixButton/Finger"));
    RunSeconds(0.4f);
    EXPECT_TRUE(IsShown("CarScreen/FixButton/Finger"));
    Workshop::TutorialManager::Instance()->SetState(Workshop::gameState::brokenMotorBrokenDetails);
    // Longer than the 4 second wait, so a finger that still belonged to the old state would have
    // come back by now.
    RunSeconds(5);
    EXPECT_FALSE(IsShown("CarScreen/FixButton/Finger"));
}

TEST(EngineBay, AnIdleChildIsShownTheFixButton) {
    const float wait = IdleHelpWait();
    OpenEngineBay("battery");
    RunSeconds(wait + 0.2f);
    ASSERT_TRUE(IsShown("EngineBay/IdleHelp/Guide/Tap"));
    // The tap goes to the hand and not to the button, so Wires can open only if the hand points at
    // the right place.
    Tap("EngineBay/IdleHelp/Guide/Tap");
    EXPECT_FALSE(IsShown("EngineBay/IdleHelp/Guide/Tap"));
    RunSeconds(1.1f);
    EXPECT_TRUE(IsShown("Wires"));
}

TEST(EngineBay, AnIdleChildIsShownEveryDragFromWhereItBegins) {
    const float wait = IdleHelpWait();
    OpenEngineBay("filter1");
    const auto& swipe = At<FingerSwipe>("EngineBay/IdleHelp/Guide/Swipe");
    // The drags stand in the order in which the help must offer them. All the items are looked up
    // before the first drag, so the spare's button must already exist in the scene by then.
    const std::pair<const Object&, const char*> drags[]{
        {At("EngineBay/Parts/filter1"), "EngineBay/Bin/Can"},
        {Button("filter1"), "EngineBay/Lights/filter1"},
        {At("EngineBay/Liquids/Tray/WaterBottle"), "EngineBay/Liquids/WaterCap"},
        {At("EngineBay/Liquids/Tray/OilBottle"), "EngineBay/Liquids/OilCap"}};
    for (const auto& [item, target] : drags) {
        SCOPED_TRACE(target);
        ASSERT_TRUE(RunUntil([&] { return swipe.FingerState(); }, wait + 0.5f));
        // Child 0 of the swipe is what moves along the drag. It must be within 0.5 of the item
        // when the finger appears, or the child would be shown a wrong beginning.
        EXPECT_LT(Distance(swipe.Owner().Child(0).Position(), item.Position()), 0.5f);
        Drag(item, target);
        EXPECT_FALSE(swipe.FingerState());
    }
    // Seven seconds outlast the 4 second wait, so a fifth hint would have been seen.
    EXPECT_FALSE(RunUntil([&] { return swipe.FingerState(); }, 7)) << "nothing is left to do";
}

// On a square screen the bin stands at the right edge: the hand that drags a part there must keep its
// glove on the screen all the way, or no child sees where the drag ends.
TEST(EngineBay, OnASquareScreenTheDragHandIsSeenAllTheWayToTheBin) {
    const float wait = IdleHelpWait();
    OpenEngineBay("filter1");
    Screen::SetSize(1024, 768);
    const auto& swipe = At<FingerSwipe>("EngineBay/IdleHelp/Guide/Swipe");
    ASSERT_TRUE(RunUntil([&] { return swipe.FingerState(); }, wait + 0.5f));
    int unseen = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Adds 1 for each check that finds no hand on the screen. The run ends once the finger
            // is within 0.2 of its goal, so the count covers the way up to the bin.
            unseen += HintHands::OnScreen().empty();
            return Distance(swipe.Owner().Child(0).Position(),
                            At("EngineBay/IdleHelp/Guide/Goal").Position()) < 0.2f;
        },
        4));
    EXPECT_EQ(unseen, 0);
}

TEST(EngineBay, AnUnknownStoredPartBreaksTheMotor) {
    OpenEngineBay("carburettor");
    EXPECT_TRUE(At<DetailController>("EngineBay/Parts/motor").Broken());
    // The unknown name is already replaced in the store, before any part has been touched.
    EXPECT_EQ(Preferences::GetString("BrokenEngineDetail"), "battery");
}

TEST(EngineBay, APartDroppedAstrayReturnsAndAThrownOneCannotBeCaught) {
    OpenEngineBay("filter1");
    RunSeconds(2);
    const auto& part = At<DetailController>("EngineBay/Parts/filter1");
    Drag(part, Spot::InWorld({0, 4}));
    RunSeconds(1);
    // The comparison is exact: the part must be back on its start, not just near it.
    EXPECT_EQ(part.Owner().Position(), part.StartPosition());

    // Letting go 1.4 above the start is already enough for the part to count as thrown.
    Drag(part, Spot::InWorld(Vec2(part.StartPosition()) + Vec2(0, 1.4f)));
    EXPECT_TRUE(part.Hide());
    // Tries to take hold of the part while it is on its way out. A second throw would show as a
    // second trash_ sound or a second n-46.
    Drag(part, "EngineBay/Bin/Can", 4);
    RunSeconds(2);
    EXPECT_EQ(TimesHeard(testing::StartsWith("trash_")), 1);
    EXPECT_EQ(TimesHeard("n-46"), 1);
}

TEST(EngineBay, ThePanelOffersFourPartsAndTakesOnlyTheRightOne) {
    OpenEngineBay("water2");
    ThrowAwayAndWaitForSpares("water2");
    std::vector<std::string> offered;
    for (const Object* button : Button("water2").Parent()->Children()) {
        // Asks what a finger can reach, so buttons that are in the row but cannot be touched are
        // left out.
        if (playtest::TouchPoint(*button)) offered.push_back(button->Name());
    }
    EXPECT_THAT(offered, testing::UnorderedElementsAre("water2", "filter1", "battery", "water1"));

    const auto& part = At<DetailController>("EngineBay/Parts/water2");
    // A wrong spare on the right place gives one mistake sound.
    Drag(Button("battery"), Spot::InWorld(part.StartPosition()));
    EXPECT_EQ(TimesHeard(testing::StartsWith("mistake_")), 1);
    // The right spare on a wrong place is refused too: the part stays hidden and the button is
    // back at full size.
    Drag(Button("water2"), Spot::InWorld({-5, 3}));
    EXPECT_TRUE(part.Hide());
    EXPECT_EQ(Button("water2").LocalScale(), Vec2(1));

    // Where the last drag ended is good enough the second time.
    Drag(Button("water2"), Spot::InWorld({-5, 3}));
    EXPECT_FALSE(part.Hide());
    EXPECT_EQ(part.Owner().LocalScale(), Vec2(1));
}

TEST(EngineBay, TheHelpPulseNeverShowsAButtonWhosePartIsHeld) {
    // Only the check inside matters here: the times below suit a wait of 4 seconds.
    HintWait();
    OpenEngineBay("filter2");
    ThrowAwayAndWaitForSpares("filter2");
    RunSeconds(3.3f);
    // Proves that the pulse is running; without it the checks below would show nothing.
    ASSERT_GT(Button("filter2").LocalScale().x, 1);
    // First the pulse is running, then its wait is.
    for (const float drop_x : {-2.0f, -4.0f}) {
        Press(Button("filter2"));
        // Holding for 5 seconds outlasts the wait, so a pulse that ignored the finger would give
        // the hidden button a size again.
        RunSeconds(5);
        EXPECT_EQ(Button("filter2").LocalScale(), Vec2(0));
        MoveTo(Spot::InWorld({drop_x, 4}));
        Release();
    }
}

TEST(EngineBay, ASceneCanCalmTheHelpPulse) {
    OpenEngineBay("filter2");
    ThrowAwayAndWaitForSpares("filter2");
    RunSeconds(3.3f);
    At<Workshop::BrokenMotorManager>("EngineBay/Manager").HideHelpNewDetails();
    RunSeconds(1);
    // Exactly 1: the pulse must end at the normal size and not stop halfway.
    EXPECT_EQ(Button("filter2").LocalScale(), Vec2(1));
}

TEST(WaterAndOil, TwoQuickPoursHappenOnceEachAndCloseTheHoodOnce) {
    SkipToTheBottles();
    for (const char* bottle : {"EngineBay/Liquids/Tray/OilBottle", "EngineBay/Liquids/Tray/WaterBottle"}) {
        Tap(bottle);
        Tap(bottle);
    }
    RunSeconds(1.7f);
    // No pour has been heard yet, so the second taps all came before the first pour sound. A tap
    // that was counted twice would raise the totals checked below.
    EXPECT_EQ(TimesHeard("waterBottlePourOut"), 0);
    RunSeconds(6);
    EXPECT_EQ(TimesHeard("waterBottlePourOut"), 2);
    EXPECT_EQ(TimesHeard("CloseHood"), 1);
}

TEST(WaterAndOil, ABottleDroppedAstrayReturnsAndLaterPulses) {
    const float wait = HintWait();
    SkipToTheBottles();
    const Object& bottle = At("EngineBay/Liquids/Tray/WaterBottle");
    const Vec2 home = bottle.Position();
    // The water bottle goes to the oil's cap, which must not accept it.
    Drag(bottle, "EngineBay/Liquids/OilCap");
    RunSeconds(wait + 0.4f);
    EXPECT_LT(Distance(bottle.Position(), home), 0.01f);
    EXPECT_GT(bottle.LocalScale().x, 0.5f);
    EXPECT_EQ(TimesHeard("waterBottlePourOut"), 0);
}

TEST(BodyExchange, AFittedPanelPaysOnceAndEndsTheVisit) {
    const SceneValue reward("Workshop", "CarScreen/Manager", "Workshop::CarRepairsManager", "reward");
    EXPECT_TRUE(reward.Is(30, "a fitted panel pays 30"));
    constexpr int kMoney = 100;
    GameSettings::SetGameMoney(kMoney);
    Preferences::SetInt("CurrentTask", 0);
    WaitForTheClient();
    const Workshop::Car& car = *Workshop::CarRepairsManager::Instance()->Car();
    auto& hood = car.Owner().Find("Hood")->Require<DetailsController>();
    // The hood cannot be touched until its part is made ready below.
    EXPECT_FALSE(playtest::TouchPoint(hood.Owner()));
    // These three steps set up the exchange by hand: the panels, the bin and the money.
    for (const auto& part : car.BodyParts()) part->MakeReady(true);
    At<Trashcan>("CarScreen/Bin/Can").ShowTrashcan();
    At("CarScreen/Money").SetActive(true);

    Drag(hood, Spot::InWorld({-4, 3}));
    RunSeconds(2);
    // A filled slot holds an attachment with the slot's own name. After the stray drop the broken
    // hood is still on the car.
    EXPECT_EQ(car.CarAnimation().Attachment(CarBase::brokenHood), CarBase::brokenHood);
    Drag(hood, "CarScreen/Bin/Can");
    RunSeconds(2);
    EXPECT_EQ(TimesHeard("n-49"), 1);

    auto buttons = At("CarScreen/Kits").GetAllInChildren<ChooseDetail>();
    // Brings the panels made for this car to the front. The steps below count on exactly one
    // match: buttons[0] fits, while buttons[1] and buttons[2] belong to other cars.
    std::ranges::partition(buttons,
                           [&](const auto* button) { return button->DetailID.starts_with(car.CarrId()); });
    Drag(*buttons[1], Spot::InWorld(hood.startPosition));
    EXPECT_EQ(TimesHeard(testing::StartsWith("mistake_")), 1);
    // Now the panel is for the right car but the wrong place. That gives Error and not another
    // mistake_ sound, and the hood stays broken.
    buttons[1]->DetailID = car.CarrId() + "-door";
    Drag(*buttons[1], *car.Owner().Find("Door"));
    EXPECT_EQ(TimesHeard("Error"), 1);
    EXPECT_TRUE(hood.broken);

    Drag(*buttons[0], Spot::InWorld(hood.startPosition));
    EXPECT_FALSE(hood.broken);
    // A touch on another panel after the fit must not pay again: 100 and one reward of 30 make
    // 130.
    Tap(*buttons[2]);
    ASSERT_TRUE(RunUntil([] { return IsIn("Hangar"); }));
    EXPECT_EQ(TimesHeard("cash"), 1);
    EXPECT_EQ(GameSettings::GetGameMoney(), kMoney + reward.As<int>()) << "the " << reward.Named();
    EXPECT_EQ(Preferences::GetInt("CurrentTask"), 1);
}

TEST(BodyExchange, TheOlderCarShowsABrokenMotorOnItsHood) {
    StartGame("Hangar");  // for the sounds
    Build(R"(
      - {name: Start, at: [-6, 0]}
      - {name: Parking}
      - {name: Smoke, template: fx/smoke}
      - name: Car
        template: cars/client
        CarWorkshop: {carTransform: ., carAnimation: ., skeleton: ., smoke: Smoke, start: Start, parking: Parking}
    )");
    auto& car = At<CarWorkshop>("Car");
    int orders = 0;
    car.Order += {&car, [&] { ++orders; }};
    RunFrames();
    // Three details go in and two are counted: 9 is not a known detail and must be left out.
    car.SetBrokenDetails({CarWorkshop::kMotor, CarWorkshop::kDoor, 9});
    car.GetCar();
    RunSeconds(1.1f);

    EXPECT_EQ(orders, 1);
    EXPECT_EQ(car.QuantityBrokenDetails(), 2);
    // The whole hood and door must be gone where broken ones are shown, and the unknown detail
    // must not have broken the roof.
    for (const char* slot : {CarBase::hood, CarBase::door, CarBase::window, CarBase::brokenRoof}) {
        EXPECT_EQ(car.CarAnimation().Attachment(slot), "") << slot;
    }
    for (const char* slot : {CarBase::brokenHood, CarBase::brokenDoor, CarBase::roof}) {
        EXPECT_EQ(car.CarAnimation().Attachment(slot), slot);
    }
}

}  // namespace
}  // namespace test
