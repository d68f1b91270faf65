/*
 * Plays the main menu and the hangar by touch and checks where the player ends up, which doors are
 * open or highlighted and which lines are spoken. Progress is planted in Preferences before the
 * game starts, so that the hangar opens on it. Timing matters throughout: the tests look just
 * before and just after a step is due, and read the sounds and scenes from the trace in the order
 * they came.
 */
#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "engine/scene/stage.h"
#include "framework/ads/ads_manager.h"
#include "framework/audio/audio_controller.h"
#include "framework/scenes/scene_loader.h"
#include "game/core/game_settings.h"
#include "game/hub/hangar_manager.h"
#include "tests/support/play.h"
#include "tests/support/touch.h"

namespace game {
namespace {

using namespace test;
using namespace testing;
using Names = std::vector<std::string>;

constexpr float kFadeIn = 0.6f;

// Voice lines are the sounds whose names start with n-; music and clicks are left out, and the
// order is kept.
Names Spoken() {
    Names lines = Traced("sound", "name");
    std::erase_if(lines, [](const std::string& name) { return !name.starts_with("n-"); });
    return lines;
}

// A failed ASSERT leaves this helper and not the test that called it, so the checks after the call
// still run.
void TapAndReach(const char* path, const char* scene) {
    RunSeconds(kFadeIn);
    Tap(path);
    ASSERT_TRUE(RunUntil([&] { return IsIn(scene); }, 3));
}

// The doors on which a part shows: "Open" or "Highlight".
Names DoorsWith(const char* part) {
    Names names;
    // The names come in the order of the children, which the ElementsAre checks rely on. Each door
    // must have the part, as the result of Find is used unchecked.
    for (const Object* door : At("Doors").Children()) {
        if (door->Find(part)->IsActive()) names.push_back(door->Name());
    }
    return names;
}

void OpenHangar(int visits) {
    Preferences::SetInt("CurrentTask", visits);
    StartGame("Hangar");
}

TEST(MainMenu, WaitsThenStartsOneNewGameASecondAfterTheFirstPress) {
    StartGame("MainMenu");
    Tap(Spot::InWorld({0, 3}));
    RunSeconds(10);
    for (int press = 0; press < 3; ++press) {
        Tap("StartButton");
        RunSeconds(0.25f);
    }
    EXPECT_FALSE(Preferences::Has("GameMoney"));
    RunSeconds(0.25f);
    EXPECT_EQ(GameSettings::GetGameMoney(), 120);
    RunSeconds(3);
    EXPECT_THAT(Traced("scene", "name"), ElementsAre("InitScene", "MainMenu", "Hangar"));
}

TEST(MainMenu, APressEndsWithTheMenu) {
    StartGame("MainMenu");
    RunSeconds(kFadeIn);
    Tap("StartButton");
    // The menu goes before the second is over, and the new game it would have started must go with
    // it.
    Stage::LoadNow("test/silent");
    RunSeconds(3);
    EXPECT_FALSE(Preferences::Has("GameMoney"));
}

TEST(MainMenu, GreetsAReturningChildOnceAndKeepsTheMoneyAndTheMusic) {
    StartGame("MainMenu");
    for (int round = 0; round < 2; ++round) {
        TapAndReach("StartButton", "Hangar");
        // The first round finds the 120 of a new game, the second the 121 set below: a return to
        // the hangar must not start the game anew.
        EXPECT_EQ(GameSettings::GetGameMoney(), 120 + round);
        GameSettings::SetGameMoney(121);
        TapAndReach("HomeButton/SafeArea/Home", "MainMenu");
    }
    RunSeconds(10);  // long enough for a stray announcement of the hangar
    EXPECT_THAT(Spoken(), ElementsAre("n-2", "n-3"));
    // Five scenes are entered after the start, yet the music starts once and plays on through
    // them.
    EXPECT_THAT(Traced("sound", "name"), Contains("GameBackground").Times(1));
}

TEST(MainMenu, SettingsLanguageAndQuittingWorkByTouch) {
    StartGame("MainMenu");
    const auto tap = [](Spot spot) {
        Tap(spot);
        RunSeconds(1);
    };
    RunSeconds(kFadeIn);
    tap("Settings/SafeArea/Gear");
    tap("Settings/Panel/Switches/Sound");
    EXPECT_TRUE(Jov::AudioController::IsMuted());
    tap("Settings/Panel/Language/Opener");
    tap("Settings/Panel/Language/Window/List/Flags/Russian");
    EXPECT_EQ(GameSettings::GetCurrentLang(), Languages::Language::Russian);
    tap("Settings/Panel/Close");

    tap("QuitDialog/SafeArea/Exit");
    // The exit button opens the question; quitting takes the second tap, on the button that
    // confirms it.
    EXPECT_FALSE(Application::IsQuitRequested());
    tap(*World::FindAllByTag("ConfirmQuit").at(0));
    EXPECT_TRUE(Application::IsQuitRequested());
    EXPECT_THAT(Traced("sound", "name"), Not(Contains("PressStartButton")));
}

struct NextDoor {
    int visits;
    const char* door;
    const char* line;

    // GoogleTest finds this by the argument's type and prints a case as Refill0 instead of its
    // bytes.
    friend void PrintTo(const NextDoor& next, std::ostream* out) { *out << next.door << next.visits; }
};
class Announcement : public TestWithParam<NextDoor> {};

// Two doors are open at the outset and one more for each finished visit; a count of -2 is treated
// like 0. At 3.2 s the next door is still shut, 1.1 s later it is open and highlighted, and the
// voice follows: first the common line, then the door's own.
TEST_P(Announcement, OpensHighlightsAndNamesTheNextDoor) {
    const auto [visits, door, line] = GetParam();
    OpenHangar(visits);
    RunSeconds(3.2f);
    // The door is still shut, so this tap must not lead through it; the checks below need the
    // hangar.
    Tap(At("Doors/" + std::string(door)));
    EXPECT_THAT(DoorsWith("Open"), AllOf(SizeIs(std::max(visits, 0) + 2), Not(Contains(door))));
    EXPECT_THAT(DoorsWith("Highlight"), ElementsAre("CarWash"));
    RunSeconds(1.1f);
    EXPECT_THAT(DoorsWith("Open"), Contains(door));
    EXPECT_THAT(DoorsWith("Highlight"), ElementsAre(door, "CarWash"));
    EXPECT_THAT(Traced("sound", "name"), ElementsAre("GameBackground"));
    // The door's line waits for the whole of the first one and a pause after it: it is not there
    // 0.25 s past the length, but is 0.3 s later.
    RunSeconds(Jov::AudioController::GetSound("n-50")->Length() + 0.25f);
    EXPECT_THAT(Spoken(), ElementsAre("n-50"));
    RunSeconds(0.3f);
    EXPECT_THAT(Spoken(), ElementsAre("n-50", line));
}

INSTANTIATE_TEST_SUITE_P(Hangar, Announcement,
                         Values(NextDoor{-2, "Refill", "n-52"}, NextDoor{0, "Refill", "n-52"},
                                NextDoor{1, "TireService", "n-53"}, NextDoor{2, "WashCar", "n-54"},
                                NextDoor{3, "Painting", "n-55"}, NextDoor{4, "Workshop", "n-51"},
                                NextDoor{5, "RepairCar", "n-55"}));

TEST(Hangar, WithEveryDoorOpenOneGlowsInSilence) {
    OpenHangar(9);
    RunFrames();
    EXPECT_THAT(DoorsWith("Open"), SizeIs(8));
    RunSeconds(10);
    // Which door glows beside CarWash is left open.
    EXPECT_THAT(DoorsWith("Highlight"), ElementsAre(_, "CarWash"));
    EXPECT_THAT(Spoken(), IsEmpty());
}

// The next door is still highlighted, but no line is spoken in 10 s, and the rating is no longer
// due afterwards.
TEST(Hangar, ADueRatingTakesThePlaceOfTheVoice) {
    GameSettings::SetRateModuleState(true);
    OpenHangar(4);
    RunSeconds(10);
    EXPECT_TRUE(IsIn("Hangar"));
    EXPECT_THAT(DoorsWith("Highlight"), Contains("Workshop"));
    EXPECT_THAT(Spoken(), IsEmpty());
    EXPECT_FALSE(GameSettings::GetRateModuleState());
}

TEST(Hangar, EnteringADoorEarlyCancelsTheAnnouncement) {
    OpenHangar(0);
    RunSeconds(3.25f);
    Tap("Doors/Tuning");
    RunSeconds(0.35f);  // past the moment of the announcement, and still fading
    EXPECT_EQ(Jov::SceneLoader::GetTargetSceneName(), "Tuning");
    EXPECT_THAT(Traced("sound", "name"), Contains("Button - Click"));
    // The fade has not ended, so the hangar's doors are still there to be asked.
    EXPECT_FALSE(At<HangarInfo>("Doors/Refill").ActiveQuest());
}

TEST(Hangar, AnInterstitialHoldsTheVoice) {
    OpenHangar(0);
    // The advertisement comes before the first line, which is not heard until more than 4.3 s.
    // Both lines wait for the closing and are then spoken in full.
    RunSeconds(4);
    Jov::AdsManager::OnInterstitialShown().Invoke();
    RunSeconds(10);
    EXPECT_THAT(Spoken(), IsEmpty());
    Jov::AdsManager::OnInterstitialClosed().Invoke();
    RunSeconds(10);
    EXPECT_THAT(Spoken(), ElementsAre("n-50", "n-52"));
}

// Starts at the fifth task: Workshop and RepairCar are taken as the current doors, and after them
// the player goes round all eight.
TEST(Hangar, ItsPlayerTakesTheCurrentDoorAndThenEachInTurn) {
    OpenHangar(4);
    playtest::Hand hand;
    playtest::Autoplay autoplay(hand);
    Names taken;
    while (taken.size() < 10) {
        // The doors only report here, so that no station is needed.
        bool entered = false;
        // Done anew in each pass, because loading the hangar builds new doors. The listeners refer
        // to entered, a local of this pass, and the load at its end removes them in time.
        for (HangarInfo* door : World::FindAll<HangarInfo>()) {
            door->OnClick.Clear();
            door->OnClick += {door, [&, door] {
                                  taken.push_back(NameOf(door->HangarName()));
                                  entered = true;
                              }};
        }
        ASSERT_TRUE(RunUntil([&] {
            // Called from the condition, so that the player acts before each frame is run.
            autoplay.BeforeFrame();
            return entered;
        }));
        GameSettings::TaskIsComplete();
        Stage::LoadNow("Hangar");
    }
    EXPECT_THAT(taken, ElementsAre("Workshop", "RepairCar", "CarWash", "Tuning", "Refill", "TireService",
                                   "WashCar", "Painting", "Workshop", "RepairCar"));
}

TEST(Hangar, NextHangarAnnouncesOnlyTheNewDoor) {
    OpenHangar(0);
    RunSeconds(2);
    // At 2 s nothing has been announced. Moving on now must replace the pending door, so the line
    // of TireService, n-53, is heard and that of Refill, n-52, is not.
    At<HangarManager_2>("Hangar").NextHangar();
    RunSeconds(10);
    EXPECT_THAT(DoorsWith("Open"), ElementsAre("Refill", "TireService", "Tuning"));
    EXPECT_THAT(Spoken(), ElementsAre("n-50", "n-53"));
}

}  // namespace
}  // namespace game
