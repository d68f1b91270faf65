/*
 * Checks encryption, the shuffled list, weighted draws, small scene components and the screenshot
 * taker. Several tests first change shared state, such as the key in the settings, the device's
 * reachability or the current folder, and then watch how the helper reacts. The order of steps
 * within a test therefore matters.
 */
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "framework/core/settings.h"
#include "framework/utility/encryption_tool.h"
#include "framework/utility/random_list.h"
#include "framework/utility/scene_helpers.h"
#include "framework/utility/screen_shoot_taker.h"
#include "framework/utility/weighted_random.h"
#include "tests/support/touch.h"

namespace test {
namespace {

using namespace Jov;
using namespace Utility;
using testing::ElementsAre;
using testing::EndsWith;

TEST(EncryptionTool, MatchesKnownCipherTextsAndRefusesOthers) {
    // A tool takes its key when it is made. This one keeps the earlier key after the setting
    // changes, which makes its output foreign to the second tool below.
    const EncryptionTool shipped;
    EXPECT_EQ(shipped.DecryptFloat(shipped.EncryptFloat(-1.25f)), -1.25f);
    EXPECT_EQ(shipped.DecryptString(shipped.EncryptString("")), "");

    JovSettings::settings().encryption_key = "0123456789abcdef0123456789abcdef";
    const EncryptionTool tool;
    // The same key and value must give the same text each time; a change here would leave values
    // that were stored earlier unreadable.
    EXPECT_EQ(tool.EncryptString("Привет, garage"), "QGFh2W06g3CnBQKgN/zONiiB0lPZttydyFHilK3D3os=");
    EXPECT_EQ(tool.EncryptInt(1), "OHvc+3j88Cypp3g6YRzhhw==");
    EXPECT_EQ(tool.DecryptInt("OHvc+3j88Cypp3g6YRzhhw=="), 1);
    // In turn: not Base64, padding alone, too few bytes, a text made with another key, and one
    // that decrypts properly but does not hold an int.
    for (const std::string& bad : {std::string("not Base64!!"), std::string("===="), std::string("AAAA"),
                                   shipped.EncryptInt(1), tool.EncryptString("AA==")}) {
        EXPECT_THROW(tool.DecryptInt(bad), CipherError) << bad;
    }
    JovSettings::settings().encryption_key = "short";
    EXPECT_THROW(EncryptionTool{}, ArgumentException);
}

TEST(RandomList, CyclesFromItsSecondItemUntilTheCountHasChangedByTwo) {
    EXPECT_EQ(RandomList<int>().Get(), 0);
    RandomList<int> list{1, 2, 3, 4, 5, 6, 7, 8};
    const int first = list.Get();
    // Copied after the first Get, because Get may reorder the list itself.
    std::vector<int> order = list;
    EXPECT_EQ(first, order[1]);
    list.push_back(9);
    order.push_back(9);
    // One added item causes no new shuffle. Positions 2 to 8 come first, then 9 % 9 = 0 reaches
    // the item that the first round skipped.
    for (int position = 2; position < 20; ++position) EXPECT_EQ(list.Get(), order[position % 9]);

    list.push_back(10);
    order.push_back(10);
    // The count is now 10 against 8 at the shuffle, so this call shuffles again.
    list.Get();
    EXPECT_NE(list, order);
}

TEST(WeightedRandom, DrawsInProportion) {
    std::array<int, 5> drawn{};
    // The weights add up to 8, so 8000 draws give about 1000 for each unit of weight. An index out
    // of range, -1 included, makes at() throw.
    for (int draw = 0; draw < 8000; ++draw) ++drawn.at(WeightedRandom::RandomW({1, 0, 1, 2, 4}));
    const std::array expected{1000, 0, 1000, 2000, 4000};
    // The tolerance is a tenth, which is 0 for the zero weight: that index must never be drawn.
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(drawn[i], expected[i], expected[i] / 10);
    EXPECT_EQ(WeightedRandom::RandomW({}), -1);
    // A value above the last bound still gives the last index, as when rounding leaves the running
    // sum just under 1.
    EXPECT_EQ(WeightedRandom::binary_search(1, {0.5f, 0.99f}), 1);
}

TEST(SceneHelpers, DestroyPlugAndComplain) {
    Build(R"(
- {name: Brief, DestroyWithDelay: {}}
- {name: Watcher, NoInternetPlug: {plug: Plug}}
- {name: Plug, active: false}
- {name: Old, ObsoletedTemplateComponent: {comment: use New}})");
    const Handle<Object> brief = &At("Brief");
    Schema::FindOperation(*brief, "OnStart")();
    EXPECT_TRUE(At("Plug").IsActive());
    Device::Facts().reachability = Reachability::LocalNetwork;
    RunSeconds(2.9f);
    EXPECT_TRUE(brief);
    EXPECT_FALSE(At("Plug").IsActive() || At("Old").IsActive());
    EXPECT_THAT(TakeErrors(), ElementsAre(EndsWith("are obsoleted: use New")));

    // With the watcher inactive, going offline must not bring the plug back. Brief outlived 2.9
    // seconds and has to be gone by 4.9.
    At("Watcher").SetActive(false);
    Device::Facts().reachability = Reachability::Offline;
    RunSeconds(2);
    EXPECT_FALSE(brief || At("Plug").IsActive());
}

TEST(ScreenShootTaker, SavesTheSizesOfTheScreensShapeAndPutsTheScreenBack) {
    if (!Graphics::UseOffscreenContext()) GTEST_SKIP() << "no graphics";
    const TemporaryFolder folder;
    // The listing below reads the current folder, so the pictures must land in an empty one.
    std::filesystem::current_path(folder.Path());
    const auto taker = ScreenShootTaker::Create("f12", "f11", true);
    // The third number multiplies the size: 160x90 by 2 is saved as 320x180. 120x90 is 4:3, unlike
    // the 16:9 screen, and is left out.
    taker->resolutions = {{160, 90, 2}, {120, 90, 1}};
    taker->AddКesolution({64, 36, 1});
    TapKey("f12");
    RunFrames(10);
    // This picture has the screen's own size, 1280x720, which shows that the size was put back
    // after the series.
    TapKey("f11");

    std::vector<std::string> files;
    for (const auto& file : std::filesystem::directory_iterator(".")) files.push_back(file.path());
    EXPECT_THAT(files, testing::UnorderedElementsAre(EndsWith("(320x180).png"), EndsWith("(64x36).png"),
                                                     EndsWith("(1280x720).png")));
}

}  // namespace
}  // namespace test
