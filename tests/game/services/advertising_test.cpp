#include <map>
#include <set>

#include "engine/scene/stage.h"
#include "engine/sdk/advertising_stand_in.h"
#include "framework/ads/ads_manager.h"
#include "tests/game/services/phone_fixture.h"

namespace {

using namespace test;
using namespace testing;
using Advertising::BannerPosition;
using Advertising::StandIn::Outcome;
using Jov::AdsManager;

constexpr int kDoors = 8;
constexpr float kLongestPlay = 3000;
constexpr double kInterstitialInterval = 60;
constexpr double kLongestDarkness = 5;  // two fades and an advertisement

class PlayThrough : public PhoneTest {
protected:
    struct Interstitial {
        double time;
        std::string after;
        Outcome outcome;
    };

    // From the menu through every door, and on until that many interstitials have been started.
    bool Play(std::size_t interstitials_wanted) {
        AdsManager::OnInterstitialShown() += {this, &PlayThrough::NoteInterstitial};
        StartGame("MainMenu");
        const auto finished = [&] {
            Watch();
            // The first hangar follows the menu and one more follows each door, so eight doors
            // need a ninth hangar. A wanted count of 0 is met from the start.
            return hangars_seen_ > kDoors && interstitials.size() >= interstitials_wanted && !IsCovered();
        };
        return PlayUntil(finished, kLongestPlay);
    }

    std::vector<Interstitial> interstitials;
    std::map<std::string, std::set<BannerPosition>> banners;  // by scene
    double longest_darkness = 0;

private:
    void Watch() {
        // Counts a hangar once: the handle stays set while that scene lives, and must be empty
        // again before the next one can count.
        if (IsIn("Hangar") && !hangar_) {
            hangar_ = &World::ActiveScene();
            ++hangars_seen_;
        }
        if (!IsCovered()) last_bright_ = Time::UnscaledNow();
        longest_darkness = std::max(longest_darkness, Time::UnscaledNow() - last_bright_);
        if (World::FindByName("TestAdStrip"))
            banners[Stage::ActiveSceneName()].insert(AdsManager::GetAdPos());
    }

    // Each one ends in another way.
    void NoteInterstitial() {
        const auto outcomes = EnumValues<Outcome>();
        // The number of earlier entries picks the outcome, so the first interstitial gets the
        // first one, and a run with as many interstitials as outcomes meets each of them.
        const Outcome outcome = outcomes[interstitials.size() % outcomes.size()];
        Advertising::StandIn::Configured().outcome = outcome;
        interstitials.push_back({Time::UnscaledNow(), Stage::ActiveSceneName(), outcome});
    }

    Handle<Scene> hangar_;
    int hangars_seen_ = 0;
    double last_bright_ = 0;
};

TEST_F(PlayThrough, AsShippedShowsNoAdvertisementAndAsksNoHost) {
    ASSERT_TRUE(Play(0));
    EXPECT_THAT(interstitials, IsEmpty());
    EXPECT_THAT(banners, IsEmpty());
    EXPECT_THAT(CallsTo("ads"), AllOf(Contains(StartsWith("Initialize")), Each(Not(StartsWith("Shown")))));
    EXPECT_THAT(CallsTo("web"), Each("GET "));  // an empty address is refused without a connection
}

TEST_F(PlayThrough, WithFillKeepsTheRulesAndNoOutcomeLeavesTheScreenDark) {
    Advertising::StandIn::Configured().fill = true;
    ASSERT_TRUE(Play(EnumValues<Outcome>().size()));

    EXPECT_LT(longest_darkness, kLongestDarkness);
    double previous = 0;
    for (const auto& [time, after, outcome] : interstitials) {
        EXPECT_THAT(after, Not(AnyOf("InitScene", "MainMenu", "RateMeScene")));
        EXPECT_GE(time - previous, kInterstitialInterval);
        // A failed one does not start the interval anew: after one at 70 that did not fail and a
        // failure at 130, another at 131 still passes, being 61 after the first.
        if (outcome != Outcome::failed) previous = time;
    }

    banners.erase("MainMenu");  // which may be left before there is a manager
    using enum BannerPosition;
    EXPECT_THAT(banners, ElementsAre(Pair("CarWash", ElementsAre(BottomCenter)),
                                     Pair("TireService", ElementsAre(BottomRight)),
                                     Pair("Tuning", ElementsAre(BottomCenter))));
}

}  // namespace
