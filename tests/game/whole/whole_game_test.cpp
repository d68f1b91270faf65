/*
 * Plays the whole game from its launch, through its stations and back to the hangar.
 * PlayEveryStation reads the scenes entered from the trace and ends on a return to the hangar
 * after all of them were visited. It is run on a fresh install and on saves filled with absurd
 * values. A last test launches with a save that cannot be read or written and expects a first
 * visit to be finished.
 */
#include <limits>

#include "engine/platform/preferences.h"
#include "game/core/game_settings.h"
#include "game/register.h"
#include "tests/support/play.h"

namespace test {
namespace {

using game::GameSettings;

constexpr float kSecondsForEveryDoor = 3000;

// The order counts: a fresh install must enter the stations in just this sequence.
const std::vector<std::string> kStations{"Refill",   "TireService", "WashCar", "Painting",
                                         "Workshop", "RepairCar",   "CarWash", "Tuning"};

// The stations entered so far, each at its first entry.
std::vector<std::string> StationsEntered() {
    std::vector<std::string> entered;
    for (const std::string& scene : Traced("scene", "name")) {
        // Other scenes and repeated entries are left out: Refill, Hangar, Refill gives Refill
        // once.
        if (std::ranges::count(kStations, scene) && !std::ranges::count(entered, scene))
            entered.push_back(scene);
    }
    return entered;
}

bool PlayEveryStation() {
    game::Launch();
    Handle<Scene> seen;
    return PlayUntil(
        [&] {
            // The exchange stores the present scene and yields the one seen at the last check, so
            // this is true just once for each new scene. It stands first so that it runs at every
            // check, while the search through the trace is made only on an arrival.
            const bool arrived = std::exchange(seen, &World::ActiveScene()) != &World::ActiveScene();
            return arrived && IsIn("Hangar") && StationsEntered().size() == kStations.size();
        },
        kSecondsForEveryDoor);
}

TEST(WholeGame, AFreshInstallOpensTheDoorsInTurnAndPlaysEveryStation) {
    ASSERT_TRUE(PlayEveryStation());
    EXPECT_EQ(StationsEntered(), kStations);
    EXPECT_GT(GameSettings::GetGameMoney(), 120);
}

class AbsurdSave : public testing::TestWithParam<int> {};

TEST_P(AbsurdSave, StillPlaysEveryStation) {
    for (const char* key : {"CurrentTask", "RateModule", "GameMoney", "CurrentTaskTireService", "CarsTuning",
                            "COINS", "firstMode", "CurrentLanguage", "vibroEnabled", "QualitySettingsLevel",
                            "typesadsavailable", "RateMeModule:closed"}) {
        Preferences::SetInt(key, GetParam());
    }
    Preferences::SetInt("firstEntry", 0);
    for (const char* key : {"JovMainVolume", "jovgroupvolumeFX", "sounds_vol", "music_vol"}) {
        Preferences::SetFloat(key, static_cast<float>(GetParam()));
    }
    for (const char* key : {"ListHangars", "BrokenEngineDetail", "RefillTask", "car", "dateVersLastCheck",
                            "requereVersionUpdateStr"}) {
        // Gives a text such as "../-2" followed by the byte FF, which is never valid in UTF-8. It
        // is neither a known name nor a clean number or list.
        Preferences::SetString(key, fmt::format("../{}\xFF", GetParam()));
    }
    EXPECT_TRUE(PlayEveryStation());
    // A stored language is trusted, and this one has no voices.
    EXPECT_THAT(TakeErrors(), testing::Each(testing::ContainsRegex("Sound .* not found|No sound was found")));
}

INSTANTIATE_TEST_SUITE_P(WholeGame, AbsurdSave, testing::Values(std::numeric_limits<int>::max(), -2));

class UnusableSave : public testing::TestWithParam<std::string> {};

TEST_P(UnusableSave, StartsANewGame) {
    const TemporaryFolder folder;
    // The text breaks off inside its second key. Written to "save", it also makes a file of the
    // path that is opened as a folder below.
    folder.Write(GetParam(), "int \"CurrentTask\" \"3\"\nint \"Game");
    // The store has to be opened before the launch, so that the game starts from this folder.
    Preferences::Open(folder.Path() / "save");
    game::Launch();
    EXPECT_TRUE(PlayUntil([] { return GameSettings::FinishedVisits() == 1 && IsIn("Hangar"); }));
}

// A truncated file, and a file where the folder should be, so that nothing can be saved.
INSTANTIATE_TEST_SUITE_P(WholeGame, UnusableSave, testing::Values("save/preferences.txt", "save"));

}  // namespace
}  // namespace test
