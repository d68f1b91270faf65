/*
 * Drives the promotion card from a start of the game to its display, against a loopback store. A
 * start uses the cached card or looks up the developer's page, takes an app id from it, asks the
 * store about that app and makes a card of the answer. That card goes into the cache file and to
 * the ads manager. The tests vary the day, the connection and the answers, then compare the card,
 * the file and the requests.
 */
#include "framework/ads/last_page_ad.h"

#include "engine/platform/files.h"
#include "framework/ads/ads_manager.h"
#include "tests/framework/store/store_fixture.h"

namespace test {
namespace {

using Jov::LastPageAd;
using testing::Contains;
using testing::HasSubstr;

constexpr char kDeveloperPage[] = "/store/apps/dev?id=77&hl=en";
constexpr char kAppPage[] = "/store/apps/details?id=org.boats&hl=en";
// The destination must not be empty here, because a cached card without one is not used.
constexpr char kOldCache[] = R"({"headline":"Old","destinationURL":"somewhere"})";

class PromoCard : public StoreTest {
protected:
    // The artistId plus &hl=en gives kDeveloperPage, and the app id on that page leads to
    // kAppPage.
    PromoCard() {
        server.Serve(kDeveloperPage, {AndroidDeveloperPage("org.boats")});
        server.Serve(kAppPage, {AndroidAppPage("1.0", Repeated("x", 120))});
        folder.Write("AppStoreInfo.json", R"({"artistId":"store/apps/dev?id=77"})");
        Advertising::CurrentSdk().BuildManager().Initialize();
    }

    void BecomeAniPhone() {
        Device::Facts().platform = Platform::iOS;
        Device::Facts().language = DeviceLanguage::Japanese;
        folder.Write("AppStoreInfo.json", R"({"artistId":"77","trackId":"9"})");
        server.Serve("/us/developer/id77", {iOSDeveloperPage(server.Url(""), "42")});
    }

    // Needs a manager that is already built, since LastManager is dereferenced. The lookup takes
    // some frames, so the card is read after four of them.
    static Advertising::PromoCardContent CardAfterStart() {
        LastPageAd::Init();
        RunFrames(4);
        return Advertising::CurrentSdk().LastManager()->PromoCard();
    }
    std::string Cache() const { return Files::Read(folder.Path() / LastPageAd::cacheTargetInfoFile); }
    static bool HasStamp() { return Preferences::Has(LastPageAd::updateTargetTimeStampPref); }
};

TEST_F(PromoCard, IsLookedUpAndThenCachedForTwoDays) {
    Jov::AdsManager::CreateManager();
    EXPECT_EQ(Jov::AdsManager::current()->PromoCard().headline, "More games");
    RunFrames(4);
    // The description of 120 letters is cut to 95 and three dots, and the &#39; in the page's name
    // is dropped.
    EXPECT_EQ(Cache(),
              R"({"headline":"Little Boats","adText":")" + Repeated("x", 95) + R"(...","destinationURL":")" +
                  server.Url("/store/apps/details?id=org.boats") +
                  "&referrer=utm_source%3DJovTargetAd%26utm_medium%3Djov_lastpage%26utm_campaign%3Da.b.c" +
                  R"(","imageURL":"shot.png","iconURL":"icon.png"})");
    EXPECT_EQ(Jov::AdsManager::current()->PromoCard().headline, "Little Boats");
    EXPECT_THAT(server.Requests(), testing::Each(HasSubstr("User-Agent: Mozilla/5.0 (Windows; U;")));

    // A different card is planted, so the headline tells a cached card from a fetched one.
    folder.Write(LastPageAd::cacheTargetInfoFile, kOldCache);
    PassDays(1);
    EXPECT_EQ(CardAfterStart().headline, "Old");
    // These two are the developer page and the app page of the first lookup; one day later nothing
    // new is asked.
    EXPECT_EQ(server.Requests().size(), 2u);

    PassDays(2);
    EXPECT_EQ(CardAfterStart().headline, "Little Boats");
    EXPECT_THAT(Cache(), HasSubstr("Little Boats"));
}

TEST_F(PromoCard, OfflineTheDefaultStaysUnlessTheCacheIsUsable) {
    Device::Facts().reachability = Reachability::Offline;
    EXPECT_EQ(CardAfterStart().headline, "More games");

    folder.Write(LastPageAd::cacheTargetInfoFile, R"({"headline":"Old","destinationURL":""})");
    EXPECT_EQ(CardAfterStart().headline, "More games");

    folder.Write(LastPageAd::cacheTargetInfoFile, "{\"head");
    EXPECT_EQ(CardAfterStart().headline, "More games");
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Read Last Page Ad Content from Cache")));

    folder.Write(LastPageAd::cacheTargetInfoFile, kOldCache);
    EXPECT_EQ(CardAfterStart().headline, "Old");
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(PromoCard, ABadAnswerAtEitherStepLeavesTheCacheInUse) {
    folder.Write(LastPageAd::cacheTargetInfoFile, kOldCache);
    for (const auto& [path, page] :
         {std::pair{kAppPage, AndroidAppPage()}, {kDeveloperPage, AndroidDeveloperPage("org.boats")}}) {
        for (const Answer& answer : BadAnswers(page)) {
            server.Serve(path, answer);
            EXPECT_EQ(CardAfterStart().headline, "Old");
            EXPECT_EQ(Cache(), kOldCache);
            // A failed lookup leaves no stamp, so the next start asks again, and this loop depends
            // on that.
            EXPECT_FALSE(HasStamp());
        }
    }
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Application info loaded empty data"));
    // The relative name works because the fixture makes the cache folder the current directory.
    EXPECT_TRUE(std::filesystem::exists("LastPageAdContent.data"));
}

TEST_F(PromoCard, AnIdThatCouldSteerTheAddressIsNotFollowed) {
    server.Serve(kDeveloperPage, {AndroidDeveloperPage("org.boats&hl=en#")});
    EXPECT_EQ(CardAfterStart().headline, "More games");
    // The developer page was the one request: the id with & and # never became part of a second
    // address.
    EXPECT_EQ(server.Requests().size(), 1u);
    EXPECT_THAT(Logged(), Contains("Last Page Ad init failed: Target Application ID not found"));
}

TEST_F(PromoCard, OniOSTheLookupGivesADynamicLinkIfItsIdsAreSound) {
    BecomeAniPhone();
    const std::string page = server.Url("/us/app/id42");
    // A bundle id that holds & costs only the dynamic link, and the plain store page is used. A
    // track id that is more than a number leaves no destination at all.
    const std::pair<std::string, std::string> cases[] = {
        {iOSLookup("42", "org.boats"),
         "https://app42.links.test/?link=" + page +
             "&ibi=org.boats&isi=42&utm_source=JovTargetAd&utm_medium=jov_lastpage&utm_campaign=9&efr=1"},
        {iOSLookup("42", "org.boats&link=elsewhere"), page},
        {iOSLookup("\"42.evil.test/\"", "org.boats"), ""},
        {R"({"results":[]})", ""},
        {iOSLookup("42", "org.boats").substr(0, 60), ""},
        {iOSLookup("42", "org.boats") + std::string(300'000, ' '), ""},
    };
    for (const auto& [answer, destination] : cases) {
        // Without this, the card cached by an earlier case would be shown and the new answer never
        // asked for.
        std::filesystem::remove(folder.Path() / LastPageAd::cacheTargetInfoFile);
        server.Serve("/jp/lookup?id=42", {answer});
        EXPECT_EQ(CardAfterStart().destinationURL, destination) << answer;
    }
    // The last three cases log one error each, in this order: no results, a cut-off answer, and
    // 300,000 blanks after a good one. The refused ids log none.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("AppiOSLookup is empty", HasSubstr("Parse AppiOSLookup"),
                                                   HasSubstr("too long")));
}

}  // namespace
}  // namespace test
