/*
 * Plays through the hidden tools window as a user would. Quick taps on a spot in the main menu
 * open the HiddenInfo scene, a code typed there opens the window, and its labelled buttons act on
 * advertising, settings and saved data. OpenPrompt and OpenWindow walk this path for the tests,
 * which read the effects from the texts on screen, the trace of calls and the live settings. The
 * last test covers the overlay, which works without the window.
 */
#include "framework/tools/hidden/hidden_window.h"
#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "engine/sdk/advertising_stand_in.h"
#include "engine/ui/scroll_view.h"
#include "framework/ads/ads_manager.h"
#include "framework/audio/audio_controller.h"
#include "framework/core/service_container.h"
#include "framework/tools/hidden/test_helper.h"
#include "tests/framework/ui/dialog_fixture.h"

namespace {

using namespace Jov;
using namespace test;
using Advertising::BannerPosition;
using Advertising::StandIn::Outcome;
using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;
using TestHelper = HiddenInformation::TestHelper;

class HiddenWindow : public DialogTest {
protected:
    HiddenWindow() {
        // Launch comes later, so a test can still replace the platform in its first lines, as the
        // desktop tests do.
        Device::Facts().platform = Platform::Android;
        Advertising::StandIn::Configured().fill = true;
        WriteScene("MainMenu", "{name: Hidden, template: ui/hidden_spot}");
    }

    static void TapSpot(int times) {
        for (int tap = 0; tap < times; ++tap) Tap("Hidden/Spot");
    }
    static void TapLabel(const std::string& label) {
        // A label is a child of its button, so the tap goes to the parent. The text has to match
        // exactly, and the first match wins.
        for (const UiText* text : World::FindAll<UiText>()) {
            if (text->text == label) return Tap(*text->Owner().Parent());
        }
        FAIL() << "nothing is labelled " << label;
    }
    static void TypeCode(const std::string& code) {
        Tap(*World::FindByName("InputField"));
        Type(code);
    }
    static void OpenPrompt() {
        Launch();
        RunSeconds(6);  // until the advertising has started
        TapSpot(6);
        ExpectToReach("HiddenInfo");
    }
    static void OpenWindow() {
        OpenPrompt();
        TypeCode("8315");
        TapLabel("Enter");
        RunSeconds(1);
        // The name is qualified because the fixture is called HiddenWindow too. A failed ASSERT
        // leaves only this helper; the calling test goes on.
        ASSERT_EQ(World::FindAll<HiddenInformation::HiddenWindow>().size(), 1);
    }
};

TEST_F(HiddenWindow, NeedsSixQuickTapsAndTheCode) {
    Launch();
    TapSpot(5);
    RunSeconds(8);
    // The pause makes the count start again, so five and five do not open anything. The next tap
    // is the sixth quick one and does.
    TapSpot(5);
    EXPECT_EQ(Stage::ActiveSceneName(), "MainMenu");
    TapSpot(1);
    ExpectToReach("HiddenInfo");

    TypeCode("831");
    TapLabel("Enter");
    // A wrong code leaves the prompt open, with the three typed characters shown as stars.
    EXPECT_THAT(Texts(), testing::ElementsAre("***", "Enter", "Cancel"));
    TapLabel("Cancel");
    ExpectToReach("MainMenu");
    EXPECT_FALSE(Stage::FindLoaded("HiddenInfo"));
}

TEST_F(HiddenWindow, ItsToolsActAndClosingRestoresTheGame) {
    OpenWindow();
    EXPECT_THAT(Texts(),
                Contains(HasSubstr("Rate Me after: <b>Painting Tuning </b>scenes. With interval: <b>65")));
    // Held by reference, so the checks below see the changes that the buttons and the closing
    // make.
    const Advertising::Settings& ads = Advertising::CurrentSdk().settings;
    // The interval is zero while the window is open, and closing puts back 60.
    EXPECT_EQ(ads.interstitial_interval, 0);
    // This gives Clear data something to remove.
    Preferences::SetInt("GameMoney", 5);

    for (const char* label :
         {"Rate app", "Unlock progress", "Enable Music", "Debug Ads", "Clear data", "Test Helper"}) {
        TapLabel(label);
    }
    EXPECT_THAT(Traced("call", "service"), Contains("url"));
    EXPECT_TRUE(JovSettings::isUnlockedProgress && ads.debug_mode);
    // Music was on, so the tap on Enable Music switched it off.
    EXPECT_TRUE(AudioController::GetGroup(StreamGroup::MUSIC).IsMuted());
    EXPECT_FALSE(Preferences::Has("GameMoney"));

    TapLabel("Close");
    ExpectToReach("MainMenu");
    EXPECT_EQ(ads.interstitial_interval, 60);
    // The overlay started by Test Helper outlives the window and its scene.
    EXPECT_TRUE(World::Find<TestHelper>());
    EXPECT_THAT(Logged(), testing::Each(testing::Not(HasSubstr("8315"))));
}

TEST_F(HiddenWindow, OpensWholeOnADesktopWhichHasNoAdvertising) {
    Device::Facts().platform = Platform::Linux;
    OpenWindow();
    TapLabel("Rewarded");
    RunSeconds(1);
    // The button still works without advertising and answers with an error row.
    EXPECT_THAT(Texts(), Contains("Rewarded Ad laod error: unknown"));
    TapLabel("Close");
    ExpectToReach("MainMenu");
}

TEST_F(HiddenWindow, AsksForNoCodeInTheEditorAndReachesTheSdksOwnTools) {
    Device::Facts().platform = Platform::Linux;
    Device::Facts().is_editor = true;
    // OpenPrompt is enough here, because in the editor the tools are on screen without a code.
    OpenPrompt();
    TapLabel("Open Debugger 0");
    TapLabel("ValidateAd");
    EXPECT_THAT(Traced("call", "name"), IsSupersetOf({"OpenDebugger", "ValidateIntegration"}));
}

TEST_F(HiddenWindow, ATestPushIsScheduledBeforeQuitting) {
    OpenWindow();
    // The trace already holds calls from opening the window, so only a growing count shows that
    // the tap added one.
    const auto calls = Traced("call").size();
    TapLabel("Test Push");
    EXPECT_GT(Traced("call").size(), calls);
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(HiddenWindow, ComesBackAfterEveryOutcomeOfAnAdvertisement) {
    OpenWindow();
    const struct {
        const char* button;
        Outcome outcome;
        const char* row;
    } cases[] = {{"Rewarded", Outcome::watched, "Rewarded Ad: Impression and Completed"},
                 {"Rewarded", Outcome::skipped, "Rewarded Ad: Successful Impression"},
                 {"Rewarded", Outcome::replaced_by_interstitial, "Last Rewarded: Success"},
                 {"Rewarded", Outcome::failed, "Last Rewarded: Fail"},
                 {"Interstitial", Outcome::failed, "Interstitial Ad Show failed: "},
                 {"Interstitial", Outcome::watched, "Interstitial Ad: Successful Impression"}};
    // One window serves all six cases. No expected row begins like another, so a row left by an
    // earlier case cannot pass for a later one.
    for (const auto& [button, outcome, row] : cases) {
        Advertising::StandIn::Configured().outcome = outcome;
        TapLabel(button);
        RunSeconds(4);
        EXPECT_THAT(Texts(), Contains(testing::StartsWith(row)));
    }
}

TEST_F(HiddenWindow, MovesTheBannerAndMarksItsPlace) {
    OpenWindow();
    UiRect& view = World::FindByName("RectView")->Require<UiRect>();
    const UiRect& place = view.Owner().Parent()->Find("BannerPlace")->Require<UiRect>();
    ASSERT_TRUE(AdsManager::GetBannerVisible());

    TapLabel("Ad Right");
    EXPECT_EQ(AdsManager::GetAdPos(), BannerPosition::BottomRight);
    // The marker appears only after the switch to the small banner at the top.
    EXPECT_FALSE(place.Owner().IsActive());
    TapLabel("Small Banner");
    TapLabel("Ad Bot|Top");
    EXPECT_EQ(AdsManager::GetAdPos(), BannerPosition::TopRight);
    // The view gives up the top 17 percent of its parent to the banner, and the marker ends at the
    // screen's upper right corner.
    EXPECT_FLOAT_EQ(view.AnchorMax().y, 0.83f);
    EXPECT_TRUE(place.Owner().IsActive());
    EXPECT_LT(Distance(place.WorldBounds().max, {1280, 720}), 0.1f);
}

TEST_F(HiddenWindow, TheOverlayCollectsErrorsAndSetsTheTimeScale) {
    Launch();
    const auto& overlay = ServiceContainer::AddComponent<TestHelper>();
    Log::Warning("harmless");
    // The exception counts as an error and the warning does not. The list shows the first three
    // lines of its trace that are not empty: a, b and c.
    Log::Write({Log::Level::Exception, "broken", "a\n\nb\nc\nd\ne"});
    // This empties the test's own list of errors; the overlay keeps its count, as ERRORS: 1 shows.
    TakeErrors();
    // The tap lands at x = 104 + 154.2 = 258.2, which sets the scale to 1.5.
    Tap({104 + 250 * 3.7f / 6, 340});
    EXPECT_THAT(overlay.Texts(), IsSupersetOf({"Hide", "Scale x1.5", "ERRORS: 1"}));
    EXPECT_THAT(overlay.Texts(), Contains(HasSubstr("Scene: MainMenu : ")));

    Tap({50, 295});
    RunFrames();
    EXPECT_THAT(overlay.Texts(), testing::ElementsAre("-- broken\n > a\n > b\n > c\n\n"));
    // While the error list is open, pointer events are off, and the tap that closes it has to
    // switch them on again.
    EXPECT_FALSE(PointerEvents::AreEnabled());
    Tap({50, 700});
    EXPECT_TRUE(PointerEvents::AreEnabled());

    // Minutes are not carried into hours: 3725 is 62 times 60 plus 5.
    EXPECT_EQ(TestHelper::ClockText(3725), "62:05");
    EXPECT_EQ(TestHelper::FrameRateText(14), "<color=red> FPS: 14</color>");
    EXPECT_EQ(TestHelper::FrameRateText(49), "<color=orange> FPS: 49</color>");
}

}  // namespace
