/*
 * Tests the rating offer in its two forms, a scene that steps in on the way from Painting to
 * Hangar and an overlay opened by ShowDialogue. The tests tap stars and buttons, then read the
 * three stored counts, which decide together with the time passed and the connection whether the
 * offer comes again. The last test needs no scene and checks how texts and sounds are sorted by
 * language.
 */
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "framework/tools/rating/rate_me_module.h"
#include "framework/tools/rating/rate_me_resources.h"
#include "tests/framework/ui/dialog_fixture.h"

namespace {

using namespace Jov;
using namespace RateMePlugin;
using namespace test;
using Languages::Language;
using testing::Contains;
using testing::ElementsAre;

class Rating : public DialogTest {
protected:
    Rating() {
        // Platform and connection are set before the start, since the offer depends on both.
        Device::Facts().platform = Platform::Android;
        Device::Facts().reachability = Reachability::LocalNetwork;
        Launch();
    }

    static void LeavePaintingAndReach(const std::string& scene) {
        SceneLoader::SwitchToScene(Scenes::Painting);
        ExpectToReach("Painting");
        // Hangar is asked for in either case. When an offer is due, RateMeScene comes first and
        // leads on to Hangar once it is answered.
        SceneLoader::SwitchToScene(Scenes::Hangar);
        ExpectToReach(scene);
    }
    static void TapOn(const std::string& name) { Tap(*World::FindByName(name)); }
    // Positive, negative, closed.
    static std::vector<int> Answers() {
        return {Preferences::GetInt("RateMeModule:positive"), Preferences::GetInt("RateMeModule:negative"),
                Preferences::GetInt("RateMeModule:closed")};
    }
    static int StoreVisits() { return std::ranges::count(Traced("call", "service"), "url"); }
    // The other two counts are only read: they stay as stored.
    void CloseThreeTimesAndSeeNoMore(int others_stored = 0) {
        for (int closes = 1; closes <= 3; ++closes) {
            LeavePaintingAndReach("RateMeScene");
            // Both stars are tapped before Close, so a rating is pending, and closing must drop
            // it: only the third count grows.
            for (const char* name : {"Star5", "Star1", "Close"}) TapOn(name);
            ExpectToReach("Hangar");
            EXPECT_THAT(Answers(), ElementsAre(others_stored, others_stored, closes));
            // Leaving Painting again at once brings no offer, because the interval has not passed.
            // The 65 seconds then let it pass for the next round.
            LeavePaintingAndReach("Hangar");
            RunSeconds(65);
        }
        // The interval is over here as well, so it is the three closes that keep the offer away.
        LeavePaintingAndReach("Hangar");
    }
};

TEST_F(Rating, AHighStarOpensTheStoreAndEndsTheOffersForGood) {
    LeavePaintingAndReach("RateMeScene");
    EXPECT_THAT(Traced("sound", "name"), Contains("rateme_English"));
    // The fourth star is enough by itself; a low star waits for the Rate button.
    TapOn("Star4");
    ExpectToReach("Hangar");
    EXPECT_THAT(Answers(), ElementsAre(1, 0, 0));
    EXPECT_EQ(StoreVisits(), 1);

    RunSeconds(70);
    LeavePaintingAndReach("Hangar");
}

TEST_F(Rating, ALowStarNeedsTheButtonWhichCountsOnce) {
    LeavePaintingAndReach("RateMeScene");
    // With no star chosen yet, the Rate button does nothing.
    TapOn("Rate");
    TapOn("Star3");
    RunSeconds(2);
    EXPECT_THAT(Answers(), ElementsAre(0, 0, 0));
    // The third star lights the stars up to itself and leaves the fourth faint.
    EXPECT_EQ(World::FindByName("Star1")->Require<UiImage>().color.a, 1);
    EXPECT_LT(World::FindByName("Star4")->Require<UiImage>().color.a, 0.5f);

    TapOn("Rate");
    // The second tap comes before the scene has changed and must not count again.
    TapOn("Rate");
    ExpectToReach("Hangar");
    EXPECT_THAT(Answers(), ElementsAre(0, 1, 0));
    EXPECT_EQ(StoreVisits(), 0);
}

TEST_F(Rating, ClosingCancelsAPendingRateAndThreeClosesAreEnough) {
    CloseThreeTimesAndSeeNoMore();
}

// Counts that a damaged save holds below zero count from zero.
struct DamagedCounts {
    // Both other counts are expected to stay at -1000, while the closes read 1, 2 and 3: the first
    // close stores 1, not -999.
    DamagedCounts() {
        for (const char* key : {"RateMeModule:positive", "RateMeModule:negative", "RateMeModule:closed"})
            Preferences::SetInt(key, -1000);
    }
};
// Base classes are built in the order listed, so the damaged counts are stored before the
// constructor of Rating launches the framework. Swapping the two would change the test.
class RatingAfterADamagedSave : public DamagedCounts, public Rating {};

TEST_F(RatingAfterADamagedSave, StillEndsTheOffersAfterThreeCloses) {
    CloseThreeTimesAndSeeNoMore(-1000);
}

TEST_F(Rating, TheOverlayKeepsItsIntervalUnlessForced) {
    ASSERT_TRUE(RateMeModule::ShowDialogue(true, false, false));
    RunSeconds(0.5f);
    TapOn("Close");
    EXPECT_FALSE(RateMeModule::IsVisible() || World::FindByName("Close"));

    RunSeconds(30);
    // Half a minute after the first showing the interval still holds the overlay back.
    EXPECT_FALSE(RateMeModule::ShowDialogue(true, false, false));
    RunSeconds(31);
    Device::Facts().reachability = Reachability::Offline;
    EXPECT_FALSE(RateMeModule::ShowDialogue(true, false, false));
    Device::Facts().reachability = Reachability::CarrierData;
    // With a connection again, the third argument forces the overlay to show.
    EXPECT_TRUE(RateMeModule::ShowDialogue(true, false, true));
    EXPECT_FALSE(World::FindByName("Close"));
    LeavePaintingAndReach("RateMeScene");

    Device::Facts().platform = Platform::Linux;
    EXPECT_FALSE(RateMeModule::ShowDialogue(true, true, false));
}

TEST(RatingResources, TakeWellFormedEntriesAndFallBackToTheNearestLanguage) {
    RateMeResources resources;
    // The lines end in three different ways. An entry is split at its first colon and keeps its
    // blanks, so the one for 30 gives the text " a: b ". Entries with no language, an unknown one
    // or no colon are skipped, and the later English text replaces the earlier.
    resources.LoadTexts("English:old\r\n:none\rKlingon:x\nFrench\n30: a: b \nEnglish:new");
    resources.LoadSounds(
        {SoundClip::MakeSilent("rateme_German_2", 1), SoundClip::MakeSilent("rate_Dutch", 1)});

    // German has a sound and no text, which is enough for an entry of its own. French and Dutch
    // got nothing usable and fall back to English.
    const std::pair<Language, const char*> cases[] = {
        {Language::Ukrainian, "[audio = null], [txt =  a: b ]"},
        {Language::German, "[audio = rateme_German_2], [txt = ]"},
        {Language::French, "[audio = null], [txt = new]"},
        {Language::Dutch, "[audio = null], [txt = new]"}};
    for (const auto& [wanted, entry] : cases) {
        EXPECT_EQ(resources.Find(resources.GetLang(wanted))->ToString(), entry);
    }
}

}  // namespace
