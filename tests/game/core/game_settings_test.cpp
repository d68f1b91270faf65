/*
 * Checks the progress that GameSettings keeps, such as finished visits, money and rotations, with
 * Preferences as the store beneath it. The tests plant raw values in Preferences or reopen it,
 * then read through GameSettings. Several getters move their rotation on when they are read, so
 * the number and order of calls in a test are part of what it checks.
 */
#include "game/core/game_settings.h"

#include "engine/platform/preferences.h"
#include "framework/audio/audio_controller.h"
#include "tests/support/support.h"

namespace game {
namespace {

using Jov::Scenes;
using testing::ElementsAre;

template <class Ask>
auto Answers(int count, Ask ask) {
    // The call inside decltype is not evaluated, so the rotation has not moved before the first
    // push_back.
    std::vector<decltype(ask())> answers;
    while (std::ssize(answers) < count) answers.push_back(ask());
    return answers;
}

// The open tasks grow from one to a ceiling of six: two after the first visit, six after the fifth
// and from then on.
TEST(GameSettings, VisitsOpenTheTasksAndMakeTheRatingDueTwice) {
    EXPECT_THAT(GameSettings::GetCurrentTask(), ElementsAre(Scenes::Refill));
    std::vector<int> due_after;
    for (int visits = 1; visits <= 13; ++visits) {
        // Odd visits pass no count and even ones pass -5; either way the visit adds one.
        GameSettings::TaskIsComplete(visits % 2 ? std::nullopt : std::optional(-5));
        EXPECT_EQ(GameSettings::GetCurrentTask().size(), std::min(visits + 1, 6));
        // The flag must be down again by the next visit, or 5 would be listed after 4.
        if (GameSettings::GetRateModuleState()) due_after.push_back(visits);
    }
    EXPECT_THAT(due_after, ElementsAre(4, 8));

    // A count of 0 is taken as given and sets the visits back, and a rating that was due stays
    // due.
    GameSettings::SetRateModuleState(true);
    GameSettings::TaskIsComplete(0);
    EXPECT_EQ(GameSettings::FinishedVisits(), 0);
    EXPECT_TRUE(GameSettings::GetRateModuleState());
}

// However a save was damaged, each count reads as one within its range and goes on from there.
TEST(GameSettings, ADamagedCountReadsWithinItsRangeAndGoesOn) {
    // The ceiling of a count. The largest int reads as this, and one more visit leaves it there
    // instead of overflowing.
    constexpr int kMost = 1'000'000'000;
    const struct {
        int stored;
        int visits_after, money, tyre_plans, tuning_cars;
    } cases[] = {
        {-1, 1, 0, 0, 0},
        {-7, 1, 0, 0, 0},
        {std::numeric_limits<int>::min(), 1, 0, 0, 0},
        {std::numeric_limits<int>::max(), kMost, kMost, 0, 0},
        {4, 5, 4, 4, 0},
    };
    // With 4 stored, a visit makes 5 and opens six tasks, and money reads 4. Tyre plan 4 is one of
    // six and stands, while a queue of two has no place 4 and starts again at 0.
    for (const auto& [stored, visits_after, money, tyre_plan, tuning_car] : cases) {
        for (const char* key : {"CurrentTask", "GameMoney", "CurrentTaskTireService", "CarsTuning"})
            Preferences::SetInt(key, stored);
        GameSettings::TaskIsComplete();
        EXPECT_EQ(GameSettings::FinishedVisits(), visits_after) << stored;
        EXPECT_EQ(GameSettings::GetCurrentTask().size(), std::min(visits_after + 1, 6)) << stored;
        EXPECT_EQ(GameSettings::GetGameMoney(), money) << stored;
        EXPECT_EQ(GameSettings::GetNewTaskTireService(), tyre_plan) << stored;
        // Reading a plan moves on to the next, so the same call now answers one higher.
        EXPECT_EQ(GameSettings::GetNewTaskTireService(), tyre_plan + 1) << stored;
        EXPECT_EQ(GameSettings::GetVariableInQueue("CarsTuning", 2), tuning_car) << stored;
        EXPECT_EQ(GameSettings::GetVariableInQueue("CarsTuning", 2), 1 - tuning_car) << stored;
    }
    GameSettings::SetGameMoney(-30);
    EXPECT_EQ(GameSettings::GetGameMoney(), 0);
}

TEST(GameSettings, ANewGameKeepsEarlierProgressAndSurvivesARestart) {
    const test::TemporaryFolder folder;
    Preferences::Open(folder.Path());
    GameSettings::TaskIsComplete(2);
    GameSettings::FirstGameOver(firstGame::firstPainting);
    GameSettings::NewGame();
    GameSettings::SetNewHangar("");

    // Opening the same folder again stands for the restart: what follows is read from what was
    // saved. The two visits and the finished first painting outlast NewGame, which sets the money
    // to 120.
    Preferences::Open(folder.Path());
    EXPECT_EQ(GameSettings::FinishedVisits(), 2);
    EXPECT_EQ(GameSettings::GetGameMoney(), 120);
    EXPECT_THAT(GameSettings::GetListHangars(), ElementsAre("Refill", "TireService", ""));
    EXPECT_EQ(Preferences::GetInt("firstTuning"), 1);
    EXPECT_FALSE(GameSettings::FirstGameState(firstGame::firstPainting));
    EXPECT_FALSE(GameSettings::FirstGameState(firstGame::firstEntry));
}

TEST(GameSettings, RotationsGoRound) {
    EXPECT_THAT(Answers(7, &GameSettings::GetBrokenEngineDetail),
                ElementsAre("motor", "battery", "filter1", "filter2", "water1", "water2", "motor"));
    EXPECT_THAT(Answers(7, &GameSettings::GetNewTaskTireService), ElementsAre(0, 1, 2, 3, 4, 5, 0));
    EXPECT_THAT(Answers(3, &GameSettings::TaskForRefill), ElementsAre("checkBox", "terminal", "checkBox"));
    // A length of -2 goes round like a length of 2.
    EXPECT_THAT(Answers(4, [] { return GameSettings::GetVariableInQueue("CarsTuning", -2); }),
                ElementsAre(0, 1, 0, 1));

    // With its capital the name matches no part, so the rotation stays where the seven answers
    // left it, at motor, and battery follows.
    GameSettings::SetBrokenEngineDetail("Water1");
    EXPECT_EQ(GameSettings::GetBrokenEngineDetail(), "battery");
    // A name outside the rotation has no successor, so it is given again and again.
    Preferences::SetString("BrokenEngineDetail", "horn");
    EXPECT_THAT(Answers(2, &GameSettings::GetBrokenEngineDetail), ElementsAre("horn", "horn"));
}

// Music and effects share one switch here: muting the effects turns the music off, and enabling
// the music brings the sounds back. Their volumes stay apart.
TEST(GameSettings, TheFacadeAnswersForMusicWithTheEffects) {
    Jov::AudioController::MuteStreams(Jov::StreamGroup::FX, true);
    EXPECT_FALSE(GameSettings::IsMusicEnabled());
    GameSettings::EnableMusic(true);
    EXPECT_TRUE(GameSettings::IsSoundsEnabled());

    GameSettings::SetMusicVol(0.25f);
    EXPECT_EQ(GameSettings::GetMusicVol(), 0.25f);
    EXPECT_EQ(GameSettings::GetSoundsVol(), 1);
}

}  // namespace
}  // namespace game
