/*
 * Checks the store link, the store record and the version number that the framework works out for
 * the running app. The first two tests change device facts and records between calls, so they also
 * show what is looked up again and what is kept. Errors are matched as whole lists, so a surplus
 * error fails a test too.
 */
#include "framework/store/const_settings.h"

#include "engine/scene/assets.h"
#include "framework/store/application_info.h"
#include "tests/framework/store/store_fixture.h"

namespace test {
namespace {

using Jov::ConstSettings;
using Jov::AppStore::ApplicationInfo;
using testing::ElementsAre;
using testing::HasSubstr;
using Identity = StoreTest;

TEST_F(Identity, TheStoreLinkFollowsThePlatform) {
    EXPECT_EQ(ConstSettings::GetApplicationMarketURL(),
              "market://details?id=a.b.c&referrer=utm_source%3DOpenSelf%26utm_medium%3Djov_referral");
    // An empty source drops the whole referrer, even though a medium is given.
    EXPECT_EQ(ConstSettings::GetUTMLink("a.b.c", "", "medium"), "market://details?id=a.b.c");

    Device::Facts().platform = Platform::Windows;
    EXPECT_EQ(ConstSettings::GetApplicationMarketURL(), "");

    Device::Facts().platform = Platform::iOS;
    // No record exists yet, so the alias is empty and one error is logged. Windows above gave its
    // empty link silently.
    EXPECT_EQ(ConstSettings::GetApplicationMarketURL(), "");
    EXPECT_THAT(TakeErrors(), ElementsAre("ConstSettings: GetMarketURL( app_alias ) is empty"));

    folder.Write("AppStoreInfo.json", R"({"bundleId":"a.b.c","trackId":"42"})");
    EXPECT_EQ(ConstSettings::GetApplicationMarketURL(),
              "https://app42.links.test/?link=" + server.Url("/app/apple-store/id42") +
                  "&ibi=42&isi=42&utm_source=OpenSelf&utm_medium=jov_referral&efr=1");
    // The record names a.b.c, so it gives no alias once the running app is another one.
    Device::Facts().identifier = "another.app";
    EXPECT_EQ(ConstSettings::GetApplicationAlias(), "");
}

TEST_F(Identity, ADamagedCacheGivesWayToTheShippedRecord) {
    folder.Write("AppStoreInfo.json", "{\"bundleId\":");
    folder.Write("settings/AndroidAppStoreInfo.json", "[]");
    Assets::AddRoot(folder.Path());
    EXPECT_EQ(ApplicationInfo::GetCurrent(), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Read AppStore Info from Cache"),
                                          HasSubstr("Read AppStore Info from Resources")));

    folder.Write("settings/AndroidAppStoreInfo.json", R"({"trackName":"Garage"})");
    ASSERT_NE(ApplicationInfo::GetCurrent(), nullptr);
    EXPECT_EQ(ApplicationInfo::GetCurrent()->Name(), "Garage");
    // The cache is tried before the resources. The first call logs the cut-off cache once, and a
    // second reading would log it again.
    EXPECT_EQ(TakeErrors().size(), 1u) << "the record is kept once found";
}

TEST(VersionNumber, IsTheDigitsOfTheVersion) {
    // Dots are skipped and the digits joined, so 2.10 gives 210. 4294967295 is the largest 32-bit
    // value; one more gives 1, like a text without digits.
    const std::pair<const char*, unsigned> cases[] = {
        {"1.2.3", 123}, {"2.10", 210}, {"", 1}, {"beta", 1}, {"42949.67295", 4294967295}, {"42949.67296", 1}};
    for (const auto& [text, number] : cases) EXPECT_EQ(ConstSettings::GetVersionNumber(text), number) << text;
}

}  // namespace
}  // namespace test
