/*
 * Checks interstitial and rewarded advertisements: which events and handlers run, in what order,
 * and how they hold up or release scene transitions. The fixture turns each event into a word in
 * one string, so a test compares a whole story such as "success complete closed". Reading the
 * string empties it, so each comparison covers what happened since the last one. The final test
 * goes without the fixture to see the settings as shipped.
 */
#include "engine/platform/preferences.h"
#include "framework/ads/consent_wait.h"
#include "framework/ads/interstitial_offers.h"
#include "tests/framework/ads/ads_fixture.h"

namespace test {
namespace {

class FullscreenAds : public AdsTest {
protected:
    FullscreenAds() {
        AdsManager::OnInterstitialShown() += Note("interstitial");
        AdsManager::OnInterstitialClosed() += Note("interstitial-closed");
        AdsManager::OnRewardedShown() += Note("rewarded");
        AdsManager::OnRewardedComplete() += Note("complete");
        AdsManager::OnRewardedClosed() += Note("closed");
    }

    // The action is owned by the fixture, which is Tracked, so the captured this is tied to the
    // fixture's lifetime. Words are joined by single spaces, which makes both order and repetition
    // visible in the result.
    Action Note(std::string word) {
        return {this, [this, word] { heard_ += (heard_.empty() ? "" : " ") + word; }};
    }
    std::string Heard() { return std::exchange(heard_, {}); }
    // Runs one second longer than an advertisement shows, then checks that neither the display
    // state nor the cover object is left behind.
    std::string HeardToTheEnd() {
        RunSeconds(Sdk().show_seconds + 1);
        EXPECT_FALSE(AdsManager::IsDisplayedInterstitial());
        EXPECT_FALSE(World::FindByName("TestAdCover"));
        return Heard();
    }
    bool AskForReward() { return AdsManager::TryShowRewardedVideoAd(Note("success"), Note("fail"), false); }

private:
    std::string heard_;
};

TEST_F(FullscreenAds, ARewardRequestRunsExactlyOneHandlerEvenWhilePaused) {
    LaunchAndWaitForManager();
    // With a time scale of 0 the advertisement must still end, so its course cannot depend on
    // scaled time.
    Time::SetScale(0);
    const std::pair<Outcome, const char*> cases[] = {
        {Outcome::watched, "success complete closed"},
        {Outcome::skipped, "fail closed"},
        {Outcome::failed, "fail closed"},
        {Outcome::replaced_by_interstitial, "success interstitial-closed"},
    };
    for (const auto& [outcome, story] : cases) {
        Sdk().outcome = outcome;
        EXPECT_TRUE(AskForReward());
        // The shown event comes within the call itself; the handler and the closing events follow
        // later.
        EXPECT_EQ(Heard(), "rewarded");
        EXPECT_EQ(HeardToTheEnd(), story) << NameOf(outcome);
    }
}

TEST_F(FullscreenAds, WhileOneShowsNoOtherStartsButARewardRequestJoinsIt) {
    LaunchAndWaitForManager();
    AskForReward();
    AdsManager::ShowInterstitial();
    EXPECT_FALSE(AdsManager::ShowRewardedVideoAd());
    EXPECT_TRUE(AdsManager::TryShowRewardedVideoAd(Note("second"), Note("second-fail"), false));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("already displayed")));
    // The joined request gets its success handler from the advertisement already on show. The
    // events for completing and closing still come once, after both handlers.
    EXPECT_EQ(HeardToTheEnd(), "rewarded success second complete closed");
}

TEST_F(FullscreenAds, ARefusalEndsOnTheNextFrameAndADisabledRewardIsFree) {
    Sdk().fill = false;
    LaunchAndWaitForManager();
    AdsManager::ShowInterstitial();
    // A refusal is not reported inside the call, so a caller can finish its own work before the
    // closing event arrives.
    EXPECT_EQ(Heard(), "");
    RunFrames();
    EXPECT_EQ(Heard(), "interstitial-closed");

    EXPECT_FALSE(AskForReward());
    RunFrames();
    EXPECT_EQ(Heard(), "fail closed");

    Core::AdsInterop::SetEnabledAds(AdTypeFlags::Small);
    EXPECT_FALSE(AdsManager::IsAdsProcessing(AdKind::Rewarded));
    AdsManager::ShowRewardedAd(Note("success"), Note("fail"));
    // With rewarded advertisements disabled the player gets the reward without watching, but here
    // too a frame later, and no "rewarded" is heard since nothing was shown.
    EXPECT_EQ(Heard(), "");
    RunFrames();
    EXPECT_EQ(Heard(), "success complete closed");
}

TEST_F(FullscreenAds, NoOutcomeOfAnInterstitialLeavesATransitionInTheDark) {
    LaunchAndWaitForManager();
    GoTo(Scenes::Hangar);
    EXPECT_EQ(Heard(), "") << "none after the main menu";

    SceneLoader::SwitchToScene(Scenes::Workshop);
    RunSeconds(Sdk().show_seconds);
    // After show_seconds the cover is still up and the old scene is still current: the switch
    // waits for the advertisement to close.
    EXPECT_TRUE(World::FindByName("TestAdCover"));
    EXPECT_EQ(SceneLoader::GetCurrentScene(), Scenes::Hangar);
    RunSeconds(2);
    EXPECT_EQ(SceneLoader::GetCurrentScene(), Scenes::Workshop);
    // Throws away the words of this first advertisement so that the loop starts with an empty
    // string.
    Heard();

    for (Outcome outcome : EnumValues<Outcome>()) {
        Sdk().outcome = outcome;
        // Going back and forth between two scenes makes each round a real switch, and neither is
        // the main menu, after which no interstitial comes.
        GoTo(SceneLoader::GetCurrentScene() == Scenes::Hangar ? Scenes::Workshop : Scenes::Hangar);
        EXPECT_EQ(Heard(), "interstitial interstitial-closed") << NameOf(outcome);
    }
}

TEST_F(FullscreenAds, AFadeOfTheGamesLoaderShowsAnInterstitialInTheDarkOnlyWhenAsked) {
    LaunchAndWaitForManager();
    for (const bool show_ads : {false, true}) {
        int darkened = 0;
        // The callback holds a reference to a local variable. The transition has to be over before
        // the end of this round, which the check of IsLoadingLevel confirms.
        SceneLoader::SimulateTransition({kNoOwner, [&] { ++darkened; }}, show_ads, -1);
        EXPECT_EQ(HeardToTheEnd(), show_ads ? "interstitial interstitial-closed" : "") << show_ads;
        EXPECT_FALSE(SceneLoader::IsLoadingLevel());
        EXPECT_EQ(darkened, 1);
        EXPECT_EQ(SceneLoader::GetCurrentScene(), Scenes::MainMenu);
    }
}

TEST_F(FullscreenAds, TheIntervalStartsWithTheManagerAndAfterEachAd) {
    Advertising::CurrentSdk().settings.interstitial_interval = 20;
    LaunchAndWaitForManager();
    for (AdKind kind : {AdKind::Interstitial, AdKind::Rewarded, AdKind::Interstitial}) {
        // One second has already passed since the last advertisement closed, so this makes 19 of
        // the 20 seconds, and the next two make 21. A rewarded one starts the interval anew as
        // well.
        RunSeconds(18);
        EXPECT_FALSE(AdsManager::IsInterstitialReady());
        RunSeconds(2);
        EXPECT_TRUE(AdsManager::IsInterstitialReady());
        AdsManager::Show(kind);
        HeardToTheEnd();
    }
}

TEST_F(FullscreenAds, WithAllAdsOffThePromoOfferUsesTheSecondManager) {
    struct Promo : PremiumInterAdBaseOffer {
        // The list names the scene being left: entering Hangar brings nothing, while going from
        // Hangar to Workshop shows the advertisement.
        Jov::SceneSet ScenesList() const override { return {"Hangar"}; }
    };
    Preferences::SetInt("typesadsavailable", 0);
    Core::AdsInterop::SetEnabledAds(AdTypeFlags::None);
    Sdk().manager_count = 2;
    LaunchAndWaitForManager();
    SceneLoader::AddOffer(std::make_shared<Promo>());
    EXPECT_EQ(AdsManager::current()->PromoCard().headline, "");

    GoTo(Scenes::Workshop);
    GoTo(Scenes::Hangar);
    EXPECT_EQ(Heard(), "");
    GoTo(Scenes::Workshop);
    EXPECT_EQ(Heard(), "interstitial interstitial-closed");
}

TEST_F(FullscreenAds, ConsentReleasesTheTransitionAndEventsStillComeOnce) {
    LaunchAndWaitForManager();
    // The test keeps its own pointer so that it can give the consent while the loader is holding
    // the same object.
    const auto consent = std::make_shared<AdsManager::PauseSceneLoadingToConsent>();
    SceneLoader::AddLoadable(consent);
    SceneLoader::SwitchToScene(Scenes::Hangar);
    RunSeconds(5);
    // Five seconds would be ample for a plain switch, so the loadable is what holds the transition
    // back.
    EXPECT_EQ(SceneLoader::GetCurrentScene(), Scenes::MainMenu);
    consent->OnConsent();
    RunSeconds(2);
    EXPECT_EQ(SceneLoader::GetCurrentScene(), Scenes::Hangar);

    AdsManager::ShowInterstitial();
    EXPECT_EQ(HeardToTheEnd(), "interstitial interstitial-closed");
}

// Offline no advertisement could come, so the missing manager is worth a warning only online.
TEST_F(FullscreenAds, ADesktopHasNoManagerAndNoError) {
    const auto ads_lines = [] {
        return std::ranges::count_if(Logged(),
                                     [](const std::string& line) { return line.starts_with("Ads "); });
    };
    Device::Facts().platform = Platform::Linux;
    LaunchAndWaitForManager();
    GoTo(Scenes::Hangar);
    GoTo(Scenes::Workshop);
    AdsManager::SetBannerPosition(BannerPosition::BottomRight);
    EXPECT_EQ(AdsManager::current(), nullptr);
    EXPECT_EQ(Heard(), "");
    EXPECT_EQ(ads_lines(), 0);

    Device::Facts().reachability = Reachability::LocalNetwork;
    GoTo(Scenes::Hangar);
    AdsManager::SetBannerPosition(BannerPosition::BottomRight);
    // The log holds other lines too, so the two messages are looked for among them; the count of 2
    // below then rules out further lines that start with "Ads ".
    EXPECT_THAT(Logged(), testing::IsSupersetOf({"Ads Show Interstitial failed: Ads Manager bridge not found",
                                                 "Ads SetBannerPosition BottomRight failed: Ads Manager "
                                                 "Bridge not intialized"}));
    EXPECT_EQ(ads_lines(), 2);
}

// Without the AdsTest fixture, neither its fill nor its zero interval applies here.
TEST(ShippedSettings, NothingIsReadyUntilATesterTurnsFillOn) {
    Device::Facts().platform = Platform::Android;
    AdsManager::CreateManager();
    EXPECT_EQ(&Advertising::CurrentSdk().BuildManager().Initialize(), AdsManager::current());
    // Waiting out the interval leaves the missing fill as the reason why nothing is ready. The
    // preference then takes effect at once, without a new manager.
    RunSeconds(Advertising::CurrentSdk().settings.interstitial_interval);
    for (AdKind kind : EnumValues<AdKind>()) EXPECT_FALSE(AdsManager::IsAdReady(kind)) << NameOf(kind);

    Preferences::SetInt(Advertising::StandIn::kFillPreference, 1);
    EXPECT_TRUE(AdsManager::IsInterstitialReady());
}

}  // namespace
}  // namespace test
