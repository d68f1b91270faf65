/*
 * Checks where the small banner appears, when it leaves, and how far its guarding collider
 * reaches. The tests steer it through scene switches, overrides and direct calls, and read the
 * result from the strip object on the screen rather than from the manager's own state. That way a
 * banner that is wanted but not yet shown can be told apart from one that is really there.
 */
#include "engine/physics/collider.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_rect.h"
#include "tests/framework/ads/ads_fixture.h"

namespace test {
namespace {

class Banner : public AdsTest {
protected:
    // The position whose corner of the screen the strip really covers, or "none".
    static std::string Seen() {
        const Object* strip = World::FindByName("TestAdStrip");
        if (!strip) return "none";
        const Rect bounds = UiRect::Of(strip->Child(0)).WorldBounds();
        // Turns the lower left corner into a fraction of the free space: 0 is left or bottom, 1 is
        // right or top. A strip 320 wide on a 1280 screen with its corner at 480 gives 480 / 960 =
        // 0.5, the centre.
        const Vec2 anchor = bounds.min / (Screen::Size() - bounds.Size());
        for (BannerPosition position : EnumValues<BannerPosition>()) {
            if (Distance(Advertising::AnchorOf(position), anchor) < 0.01f) return NameOf(position);
        }
        return "astray";
    }
};

TEST_F(Banner, FollowsEachScenesRuleAndLeavesWhenAFadeBegins) {
    Launch();
    EXPECT_TRUE(AdsManager::GetBannerVisible());
    // The banner is wanted, but nothing is on the screen before the manager exists.
    EXPECT_EQ(Seen(), "none");
    AdsManager::ShowSmallBanner(BannerPosition::Undefined);
    RunSeconds(3);
    EXPECT_EQ(Seen(), "BottomLeft") << "placed and shown before there was a manager";

    SceneLoader::SwitchToScene(Scenes::CarWash);
    RunFrames(3);
    EXPECT_EQ(Seen(), "none");
    RunSeconds(2);
    EXPECT_EQ(Seen(), "BottomCenter");

    GoTo(Scenes::TireService);
    EXPECT_EQ(Seen(), "none");
    AdsManager::ShowSmallBanner(BannerPosition::Undefined);
    // TireService shows no banner by its own rule. Asked for without a position, it appears at
    // BottomCenter, where CarWash had it.
    EXPECT_EQ(Seen(), "BottomCenter");
    AdsManager::SetBannerPosition(BannerPosition::BottomRight);
    EXPECT_EQ(Seen(), "BottomRight");
    AdsManager::HideSmallBanner();
    EXPECT_EQ(Seen(), "none");
}

TEST_F(Banner, AnOverrideHoldsForOneRefresh) {
    LaunchAndWaitForManager();
    const struct {
        Scenes scene;
        std::optional<bool> visible;
        BannerPosition position;
        const char *once, *afterwards;
    } cases[] = {
        {Scenes::CarWash, false, BannerPosition::Undefined, "none", "BottomCenter"},
        {Scenes::MainMenu, {}, BannerPosition::TopRight, "TopRight", "BottomLeft"},
        {Scenes::TireService, true, BannerPosition::Undefined, "BottomRight", "none"},
        {Scenes::Hangar, {}, BannerPosition::TopLeft, "none", "none"},
    };
    for (const auto& test : cases) {
        SceneLoader::OverrideBannerSettings(test.visible, test.position);
        GoTo(test.scene);
        EXPECT_EQ(Seen(), test.once) << NameOf(test.scene);
        AdsManager::RefreshSmallBannerForCurrentScene();
        EXPECT_EQ(Seen(), test.afterwards) << NameOf(test.scene);
    }
}

TEST_F(Banner, GivesWayToOverlayViewsAndFullscreenAdsAndObeysTheEnabledTypes) {
    LaunchAndWaitForManager();
    Build("[{name: Dialog, OrderedSceneObject: {}}]");
    // No frame has run since the dialog was built, so the strip must go at once.
    EXPECT_EQ(Seen(), "none");
    At("Dialog").SetActive(false);
    EXPECT_EQ(Seen(), "BottomLeft");

    AdsManager::ShowInterstitial();
    EXPECT_EQ(Seen(), "none");
    RunSeconds(Sdk().show_seconds + 1);
    EXPECT_EQ(Seen(), "BottomLeft");

    Core::AdsInterop::SetEnabledAds(AdTypeFlags::Rewarded);
    EXPECT_EQ(Seen(), "none");
    GoTo(Scenes::CarWash);
    // CarWash shows a banner by its rule, but the enabled types come first.
    EXPECT_FALSE(AdsManager::GetBannerVisible());
}

TEST_F(Banner, ABannerPlacedInTheSceneIsLeftAlone) {
    LaunchAndWaitForManager();
    GoTo(Scenes::Hangar);
    Build("[{name: Own, PlacedBanner: {position: TopCenter}}]");
    AdsManager::RefreshSmallBannerForCurrentScene();
    // Hangar's own rule is no banner, so a refresh that applied it would hide the placed one.
    EXPECT_EQ(Seen(), "TopCenter");
}

TEST_F(Banner, TheColliderCoversTheBannerWithAMargin) {
    LaunchAndWaitForManager();
    Build("[{name: Guard, BoxCollider: {size: 1}, BannerPannelCollider: {}}]");
    // 100 pixels are one world unit here, and the screen's lower left corner is at (-6.4, -3.6).
    // The margin is a tenth of the banner's height on all sides: a banner 100 pixels high gets 0.1
    // units.
    const Vec2 banner = AdsManager::GetBannerSizeInPX() / 100.0f, corner(-6.4f, -3.6f);
    const Rect covered = At<BoxCollider>("Guard").Bounds();
    EXPECT_LT(Distance(covered.min, corner - banner.y / 10), 1e-3f);
    EXPECT_LT(Distance(covered.max, corner + banner + banner.y / 10), 1e-3f);

    AdsManager::HideSmallBanner();
    RunFrames(2);
    EXPECT_EQ(At<BoxCollider>("Guard").Size(), Vec2(0));
}

}  // namespace
}  // namespace test
