/*
 * Checks the core helpers for parsing, time stamps, the typed variable buffer, smooth value
 * changes and bundle paths. The path tests depend on shared device facts and settings, which they
 * fill in before asking for a path.
 */
#include "framework/core/utils.h"

#include "engine/platform/preferences.h"
#include "framework/core/buffer_manager.h"
#include "framework/core/do_smooth_instruction.h"
#include "framework/core/path_info.h"
#include "framework/core/settings.h"
#include "framework/scenes/scenes.h"
#include "tests/support/support.h"

namespace Jov {
namespace {

using namespace std::chrono_literals;
using Languages::Language;

TEST(Utils, ParsesNamesVersionsAndMarkup) {
    // MainMenu is 1, and joined with Hangar by a comma it gives 9, so listed names are combined.
    // 17 is the fallback Road, returned for empty text, an unknown name and a trailing comma;
    // spaces and case do not matter.
    for (const auto& [text, number] : std::map<std::string, int>{{" mainmenu ", 1},
                                                                 {"99", 99},
                                                                 {"MainMenu, Hangar", 9},
                                                                 {"", 17},
                                                                 {"Nowhere", 17},
                                                                 {"Hangar,", 17}}) {
        EXPECT_EQ(Utils::ToEnum(text, Scenes::Road), Scenes{number}) << text;
    }
    // The dots drop out, so 1.2.3 becomes 123. Text without a number gives 1, and so does
    // 4294967296, one more than an unsigned 32-bit value can hold.
    for (const auto& [text, number] :
         std::map<std::string, unsigned>{{"1.2.3", 123}, {"2.10", 210}, {"beta", 1}, {"4294967296", 1}}) {
        EXPECT_EQ(NumericVersion(text), number) << text;
    }
    EXPECT_EQ(Utils::UnencodeHtml("a&#39;b&#x2F;c&#open"), "abc&#open");
}

TEST(Utils, TimeStampsKeepTheirFormatAndPassJustAfterTheDelay) {
    Time::SimulateCalendar(Time::Date{});
    Utils::SetCurrentTimeToPref("stamp");
    EXPECT_EQ(Preferences::GetString("stamp"), "-8602016068854775808");
    Time::SimulateCalendar(Time::Date{} + 24h);
    // Exactly one day is not yet enough; one frame later it is. The last argument is the answer
    // for a stamp that cannot be read, as the damaged values below show.
    EXPECT_FALSE(Utils::HasTimePassed("stamp", 1, true));
    test::RunFrames();
    EXPECT_TRUE(Utils::HasTimePassed("stamp", 1, false));

    for (const char* damaged : {"", "soon", "-1"}) {
        Preferences::SetString("stamp", damaged);
        EXPECT_TRUE(Utils::HasTimePassed("stamp", 1, true) && !Utils::HasTimePassed("stamp", 1, false));
    }
}

TEST(BufferManager, KeysAndValuesKeepTheirTypes) {
    BufferManager::SetVar(Scenes::Hangar, 2.5f);
    EXPECT_EQ(BufferManager::GetVar<float>(Scenes::Hangar), 2.5f);
    EXPECT_EQ(BufferManager::GetVar<int>(Scenes::Hangar, -1), -1);
    // The int 8 is a different key from Scenes::Hangar, so this gives the default 0.
    EXPECT_EQ(BufferManager::GetVar<float>(8), 0);
}

TEST(DoSmoothInstruction, GoesThereAndBackAtOneSpeed) {
    float value = 0, highest = 0;
    DoSmoothInstruction smooth(0, 10, 2,
                               {kNoOwner, [&](float now) { highest = std::max(highest, value = now); }});
    smooth.SetLoop(2, true);
    // Starts at 1 because the final MoveNext, which returns false, is not counted by the loop. Two
    // passes of 2 seconds at 60 frames a second make 240.
    int frames = 1;
    while (smooth.MoveNext()) ++frames;
    EXPECT_NEAR(frames, 240, 2);
    EXPECT_NEAR(highest, 10, 1e-4);
    EXPECT_NEAR(value, 0, 1e-4);
}

TEST(PathInfo, BuildsLocalAndRemotePaths) {
    Device::Facts().platform = Platform::Android;
    JovSettings::settings().custom_global_assets_version = 7;
    JovSettings::settings().localized_local_storage = {Language::Russian};
    const PathInfo remote("https://host/app/Texts/Text", ".json");
    EXPECT_EQ(remote.PathResource(Language::English, true, false), "https://host/app/Texts/Textenglish.json");
    // Russian is listed as stored locally, so the host is dropped and the last folder and file
    // name are kept.
    EXPECT_EQ(remote.PathResource(Language::Russian, true, false), "Texts/Textrussian.json");

    const PathInfo shared("_voice", false);
    EXPECT_EQ(shared.Path(Language::English), "streaming/AndroidBundles/english_voice");
    JovSettings::settings().global_bundle_storage_path = "https://host/";
    EXPECT_EQ(shared.Path(Language::English), "https://host/AndroidBundles/7/english_voice");
    EXPECT_TRUE(shared.IsLocal(Language::Russian, true));
}

TEST(PathInfo, ClearsOnlyTheOtherVersionsOfOneBundle) {
    const auto bundles = Device::CacheFolder() / "bundles";
    for (const char* version : {"cars/old", "cars/new", "voice/old"}) {
        std::filesystem::create_directories(bundles / version);
    }
    // Only the first path names a cached bundle. The others have no name, climb to the parent or
    // match no folder, and must delete nothing.
    for (const char* path : {"https://host/cars", "https://host/", "a/..", "missing"}) {
        PathInfo::ClearOtherCachedVersions(path, "new");
    }
    EXPECT_FALSE(exists(bundles / "cars/old"));
    EXPECT_TRUE(exists(bundles / "cars/new") && exists(bundles / "voice/old"));
}

}  // namespace
}  // namespace Jov
