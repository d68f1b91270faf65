/*
 * Tests the check for a newer app version, from the store page served over loopback to the panel
 * and button that offer the update. The module keeps its findings in preferences, namely the
 * required version, when it was first required and when the last check took place, so a later
 * start can act without a new request. Start plays such a later start, and PassDays moves the
 * clock between them.
 */
#include "framework/store/check_version.h"

#include "engine/loop/loop.h"
#include "engine/platform/application.h"
#include "engine/scene/assets.h"
#include "framework/ui/warning_panel.h"
#include "tests/framework/store/store_fixture.h"
#include "tests/support/touch.h"

namespace test {
namespace {

using Jov::CheckVersionModule;
using Jov::WarningPanel;

constexpr char kPage[] = "/store/apps/details?id=a.b.c&hl=en";

class VersionCheck : public StoreTest {
protected:
    // The installed version against which the versions in these tests are compared.
    VersionCheck() { Device::Facts().version = "1.2.0"; }

    static void Start() {
        CheckVersionModule::StaticAwake();
        // Gives the request and the panel time to arrive.
        RunSeconds(1);
    }
    static std::string Required() {
        return Preferences::GetString(CheckVersionModule::requereUpdateVersionPref);
    }
    static void Click(Spot spot) {
        Tap(spot);
        RunSeconds(1);
    }
    // Looks up the panel at each call, as a later start may have made a new one. It may only be
    // called while there is a panel.
    static Spot CancelButton() { return *WarningPanel::agent->cancel_button; }
};

TEST_F(VersionCheck, ANewerVersionIsOfferedAndAfterTwoWeeksForced) {
    const Vec2 outside(5, 5);
    server.Serve(kPage, {AndroidAppPage("1.10")});
    folder.Write("scenes/MainMenu.yaml", "objects: []");
    // The boot leads on to MainMenu, so the empty scene has to be in place beforehand.
    Assets::AddRoot(folder.Path());
    Boot("InitScene");
    RunSeconds(3);
    EXPECT_EQ(Required(), "1.10");
    ASSERT_TRUE(WarningPanel::IsShown());
    Click(CancelButton());
    EXPECT_FALSE(WarningPanel::IsShown());

    Start();
    EXPECT_EQ(server.Requests().size(), 1u) << "at most once a day";
    // The panel now comes from the stored version, without a request.
    ASSERT_TRUE(WarningPanel::IsShown());
    Click(outside);
    EXPECT_FALSE(WarningPanel::IsShown());

    // One day more than two weeks, after which the panel can no longer be dismissed.
    PassDays(15);
    Start();
    EXPECT_EQ(server.Requests().size(), 2u);
    Click(outside);
    ASSERT_TRUE(WarningPanel::IsShown());
    EXPECT_FALSE(Application::IsQuitRequested());
    Click(CancelButton());
    EXPECT_TRUE(Application::IsQuitRequested());
    // Cancelling now asks the app to quit and leaves the panel up.
    EXPECT_TRUE(WarningPanel::IsShown());
}

TEST_F(VersionCheck, OnlyAHigherDottedNumberRequiresAnUpdate) {
    const std::pair<const char*, bool> cases[] = {
        {"1.2.1", true}, {"1.2.0", false}, {"1.10", true},       {"1.2", false}, {"1.2.0.0", true},
        {"2", false},    {"2.0b", false},  {"2.0.0.0.0", false}, {"2.", false},  {"", false}};
    for (const auto& [version, required] : cases) {
        CheckVersionModule::CompareVersion(version);
        EXPECT_EQ(CheckVersionModule::IsAvailableUpdateApp(), required) << version;
        // The order matters: 1.2.0 follows 1.2.1, so the mark set by one version must be removed
        // by the next.
        EXPECT_EQ(Preferences::Has(CheckVersionModule::firstRequereUpdatePref), required) << version;
    }
}

TEST_F(VersionCheck, AVersionOfTheWrongSizeChangesNothing) {
    CheckVersionModule::CompareVersion("3.0.0");
    // True does not mean that a version was taken over. "1.2.10" has six characters, the size
    // named in the logged message, and the stored 3.0.0 stays.
    EXPECT_TRUE(CheckVersionModule::ParsePage(AndroidAppPage("1.2.10")));
    EXPECT_TRUE(CheckVersionModule::ParsePage("<b>Current Version</b>1.2.0"));
    EXPECT_FALSE(CheckVersionModule::ParsePage(AndroidAppPage("Varies")));
    EXPECT_FALSE(CheckVersionModule::ParsePage("<b>Current Version<" + Padded(119, ">1.2.0<", 0)));
    EXPECT_EQ(Required(), "3.0.0");
    EXPECT_THAT(Logged(),
                testing::Contains("Check version on market failed! Error: wrong version size 6 chars."));
}

TEST_F(VersionCheck, ABadAnswerClearsTheRequirementAndOnlyADownloadCountsAsACheck) {
    std::string counted;
    for (const Answer& answer : BadAnswers(AndroidAppPage("2.0.0"))) {
        Preferences::Clear();
        // Puts a requirement in place first, so that its removal by the bad answer can be seen.
        CheckVersionModule::CompareVersion("3.0.0");
        server.Serve(kPage, answer);
        Start();
        EXPECT_EQ(Required(), "");
        EXPECT_FALSE(WarningPanel::IsShown());
        // Adds one letter per answer; the y in first and fifth place are the pages that did
        // arrive.
        counted += Preferences::Has(CheckVersionModule::dataLastCheckVersionPref) ? 'y' : '-';
    }
    EXPECT_EQ(counted, "y---y--") << "the empty and the binary page did arrive";
}

TEST_F(VersionCheck, TheUpdateButtonAppearsWithAnUpdateAndOpensTheStore) {
    // This button exists before the result is known and must react to it, while the one built
    // further down has to find the update already stored.
    Build("[{name: Early, UpdateAppButton: {}}]");
    CheckVersionModule::CompareVersion("1.2.0");
    EXPECT_FALSE(At("Early").IsActive());
    CheckVersionModule::CompareVersion("1.3.0");
    EXPECT_TRUE(At("Early").IsActive());

    Build("[{name: Canvas, Canvas: {}, children: [{name: Late, UiImage: {}, UpdateAppButton: {}}]}]");
    RunFrames();
    Click({640, 360});
    EXPECT_THAT(Traced("call", "service"), testing::ElementsAre("url"));
}

// Uses no store fixture, so no loopback server is set up and the module works with the address it
// ships with.
TEST(ShippedAddresses, FailEveryRequestWithoutAConnection) {
    Device::Facts().platform = Platform::Android;
    Device::Facts().reachability = Reachability::LocalNetwork;
    CheckVersionModule::CheckVersion();
    RunFrames(2);
    EXPECT_THAT(Logged(), testing::Contains("Check version on market failed! Error:The address is empty"));
}

}  // namespace
}  // namespace test
