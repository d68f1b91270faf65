/*
 * Tests small helpers around scene loading: size texts, progress widgets, web links, the wait for
 * a network and the safe area. Most tests build a little scene from YAML, change a device fact or
 * raise an event, and read the result from the scene's objects.
 */
#include "framework/core/settings.h"
#include "framework/scenes/loadables.h"
#include "framework/scenes/loading_widgets.h"
#include "framework/scenes/network_wait.h"
#include "framework/scenes/safe_area.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/ui/warning_panel.h"
#include "tests/support/touch.h"

namespace Jov {
namespace {

using namespace test;

TEST(Loadables, WriteSizesInTheUnitOfTheTotal) {
    EXPECT_EQ(LoadableObject::BytesToString(0, 0), "0/0 b");
    EXPECT_EQ(LoadableObject::BytesToString(512, 1000), "512/1000 b");
    // The total picks the unit for both numbers: 4096 bytes is 4 Kb, so 1536 is written as 1536 /
    // 1024 = 1.5.
    EXPECT_EQ(LoadableObject::BytesToString(1536, 4096), "1.5/4 Kb");
    // 128 Kb is 0.125 Mb, of which two decimals are kept, giving 0.12.
    EXPECT_EQ(LoadableObject::BytesToString(128 << 10, 3328 << 10), "0.12/3.25 Mb");
}

TEST(LoadingWidgets, StartEmptyWhenShownAndFollowTheProgress) {
    Build(R"(
      - name: Ui
        Canvas: {}
        children:
          - {name: Fill, active: false, UiImage: {mode: filled, fill_amount: 0.7}, LoadingIndicator: {}}
          - {name: Percent, active: false, UiText: {text: "70.0%"}, LoadingPercent: {}}
          - {name: Bar, active: false, UiRect: {anchor: stretch}, LoadingProgressRect: {}}
    )");
    const auto shown = [] {
        const Vec2 bar_end = At<UiRect>("Ui/Bar").AnchorMax();
        return fmt::format("{} {} ({}, {})", At<UiImage>("Ui/Fill").fill.amount,
                           At<UiText>("Ui/Percent").text, bar_end.x, bar_end.y);
    };
    // The widgets were built inactive with leftovers such as 0.7 and "70.0%", which must be gone
    // once they are shown.
    for (const char* widget : {"Ui/Fill", "Ui/Percent", "Ui/Bar"}) At(widget).SetActive(true);
    EXPECT_EQ(shown(), "0  (0, 1)");
    SceneManagement::SceneLoaderBase::OnLoadProgressChange().Invoke(0.456f);
    EXPECT_EQ(shown(), "0.456 45.6% (0.456, 1)");
    EXPECT_EQ(At<UiRect>("Ui/Bar").AnchorMin(), Vec2(0, 0));
}

TEST(WebLinks, OpenThePlatformsAddressAndHideWithoutOne) {
    // Only the terms get an address here, so the Policy link is the one that has to hide.
    JovSettings::settings().ios_terms_url = "https://host/terms";
    Device::Facts().platform = Platform::iOS;
    Build(R"(
      - name: Ui
        Canvas: {}
        children:
          - {name: Policy, at: [-300, 0], UiImage: {}, OpenPolicyURL: {}}
          - {name: Terms, UiImage: {}, OpenPolicyURL: {openTermsOfUse: true}}
          - {name: Home, at: [300, 0], UiImage: {}, OpenURL: {URL: "https://any", overrideForIOS: "https://ios"}}
    )");
    Tap("Ui/Terms");
    Tap("Ui/Home");
    Device::Facts().platform = Platform::Android;
    // The same button is tapped on both platforms, which shows that the address is chosen at the
    // tap and not when the scene is built.
    Tap("Ui/Home");
    EXPECT_FALSE(At("Ui/Policy").IsActive());
    std::vector<std::string> opened;
    for (const auto& call : Traced("call")) {
        // The last field of a traced call holds its arguments, and the first of these is the
        // address.
        opened.push_back(std::get<std::vector<std::string>>(call.fields.back().value).at(0));
    }
    EXPECT_THAT(opened, testing::ElementsAre("https://host/terms", "https://ios", "https://any"));
}

TEST(NetworkWait, ShowsABoxFromTheSecondCheckAndEndsWhenWiFiOnlyIsGivenUp) {
    WaitAllowInternet::isUseWiFiOnly = true;
    WaitAllowInternet wait;
    // MoveNext answers true while the wait goes on. The first check shows no box yet, so a short
    // gap stays unseen.
    EXPECT_TRUE(wait.MoveNext() && !WarningPanel::agent);
    EXPECT_TRUE(wait.MoveNext());
    const auto offline_box = WarningPanel::agent;
    EXPECT_EQ(offline_box->warning_text->text, "Waiting for network connection");

    Device::Facts().reachability = Reachability::CarrierData;
    // Carrier data does not satisfy a wait for WiFi only, so the offline box gives way to another
    // one, whose cancel button ends the wait.
    EXPECT_TRUE(wait.MoveNext() && wait.MoveNext());
    RunSeconds(1);
    EXPECT_FALSE(offline_box);
    WarningPanel::agent->cancel_button->clicked();
    EXPECT_FALSE(wait.MoveNext());
}

TEST(SafeArea, RectanglesFollowItAndObjectsArePinnedToIt) {
    Device::Facts().safe_area = {{0.1f, 0.2f}, {1, 1}};
    Build(R"(
      - {name: Camera, tag: MainCamera, Camera: {size: 4.5}}
      - {name: Pin, at: [0, 3], SafeAreaAlignment: {hAlign: left, xOffset: 0.5}}
      - {name: Hud, Canvas: {}, children: [{name: Safe, UiRect: {anchor: stretch}, SafeAreaContainer: {ignoreY: true}}]}
    )");
    // The half height of 4.5 makes a half width of 8 on a 16:9 screen. The safe area starts a
    // tenth of the 16 units in, so x is -8 + 1.6 + 0.5 = -5.9.
    EXPECT_NEAR(At("Pin").Position().x, -5.9f, 1e-4);
    EXPECT_EQ(At("Pin").Position().y, 3);
    // ignoreY keeps the lower edge at 0 although the safe area begins at 0.2.
    EXPECT_EQ(At<UiRect>("Hud/Safe").AnchorMin(), Vec2(0.1f, 0));
    Device::Facts().safe_area.min.x = 0;
    RunFrames();
    EXPECT_EQ(At<UiRect>("Hud/Safe").AnchorMin(), Vec2(0));
}

}  // namespace
}  // namespace Jov
