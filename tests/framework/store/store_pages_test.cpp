/*
 * Tests the functions that pick facts out of store pages, with no server involved. A page is first
 * narrowed to a window and then searched for markers, and the result is a record, an id or
 * nothing. The tests probe the window edges by a single character, the length limits, the time
 * needed for huge pages, and thousands of randomly damaged ones.
 */
#include "framework/store/store_pages.h"

#include "engine/core/utf8.h"
#include "tests/framework/store/sample_pages.h"
#include "tests/support/support.h"

namespace test {
namespace {

using namespace Jov::AppStore;
using namespace StorePages;

std::optional<ApplicationInfo> Read(const std::string& page, ApplicationInfo preset = {}) {
    return ReadAndroidApp(AndroidAppWindow(page), std::move(preset));
}

TEST(StorePages, AnAppPageAddsItsFactsToThePresetRecord) {
    const auto app = Read(AndroidAppPage("10.2"), {.bundleId = "org.boats"}).value();
    EXPECT_EQ(app.bundleId, "org.boats");
    EXPECT_EQ(app.iconURL(), "icon.png");
    EXPECT_EQ(app.Name(), "Little Boats");
    EXPECT_EQ(app.accountId(), "store/apps/dev?id=77");
    EXPECT_EQ(app.imageURL(), "shot.png");
    EXPECT_EQ(app.description, "Sail!");
    EXPECT_EQ(app.version, "10.2");

    EXPECT_EQ(Read(" <img src=\"icon.png\">", {.trackName = "Kept"})->Name(), "Kept");
    // Refused because the tag stands at position 0, not because the name is missing: the test of
    // the largest answer reads a nameless page.
    EXPECT_FALSE(Read("<img src=\"icon.png\">"));
    // The 62 characters end right after Little&#39, so the name is opened but never closed. A page
    // with no name marker at all is accepted above.
    EXPECT_FALSE(Read(AndroidAppPage().substr(0, 62))) << "cut off inside the name";
    EXPECT_FALSE(Read(" <img src=\"" + std::string(1 << 20, 'x') + "\">")) << "too long for the card's cache";
}

TEST(StorePages, DescriptionsAreCutByCharacters) {
    // This letter takes two bytes in UTF-8, so 100 of them are 200 bytes and still stay whole. One
    // more and the text is cut to 95 letters and three dots.
    EXPECT_EQ(Read(AndroidAppPage("1.0", Repeated("я", 100)))->description, Repeated("я", 100));
    EXPECT_EQ(Read(AndroidAppPage("1.0", Repeated("я", 101)))->description, Repeated("я", 95) + "...");
}

TEST(StorePages, OnlyTheMiddleOfALongAppPageIsSearched) {
    // A page of up to 350,000 characters is searched from its start, a longer one from 220,000,
    // where the third sample begins. The subtractions are unsigned, so this page must stay shorter
    // than 30,000 characters.
    const std::string page = AndroidAppPage();
    EXPECT_TRUE(Read(Padded(0, page, 350'000 - page.size())));
    EXPECT_FALSE(Read(Padded(0, page, 350'001 - page.size())));
    EXPECT_TRUE(Read(Padded(220'000, page, 130'001 - page.size())));
    EXPECT_FALSE(Read(Padded(400'000, page, 30'000 - page.size())));
}

TEST(StorePages, DeveloperPagesGiveTheFirstAppInsideTheirWindow) {
    const std::string link = AndroidAppLink("org.boats");
    // The window runs from 190,000 to 20,000 before the page's end. With 19,998 blanks after the
    // 43-character link, the page has 210,042 characters, so the window ends at 190,042, exactly
    // where the closing quote stands.
    const std::pair<std::string, std::string> cases[] = {
        {Padded(190'001, link + AndroidAppLink("org.second"), 20'000), "org.boats"},
        {Padded(190'000, link, 20'000), ""},  // opens the window
        {Padded(190'001, link, 19'998), ""},  // its closing quote is outside
        {Padded(100, link, 300'000), ""},
        {link, ""},
    };
    for (const auto& [page, id] : cases) EXPECT_EQ(FirstAndroidApp(page), id) << page.size();

    EXPECT_EQ(FirstiOSApp(iOSDeveloperPage("store", "42"), "store/us/app/"), "42");
    EXPECT_EQ(FirstiOSApp(iOSDeveloperPage("other", "42"), "store/us/app/"), "");
    // The cut takes nothing but trailing blanks, yet a page below 100,000 characters gives no id.
    EXPECT_EQ(FirstiOSApp(iOSDeveloperPage("store", "42").substr(0, 99'999), "store/us/app/"), "");
}

TEST(StorePages, TheLargestAnswerIsReadWithinAFewFrames) {
    for (const char filler : {'a', '<', '\xff'}) {
        // Plain letters, opening brackets and invalid bytes each fill 8 MiB with no further
        // marker, so a search cannot end early by finding one.
        const std::string page = Padded(220'001, "<img src=\"\"" + std::string(8 << 20, filler), 0);
        const std::clock_t start = std::clock();  // processor time, for the sake of busy machines
        EXPECT_TRUE(ReadAndroidApp(AndroidAppWindow(page), {}));
        EXPECT_EQ(FirstAndroidApp(page), "");
        EXPECT_FALSE(VersionWindow(page));
        EXPECT_LT(std::clock() - start, CLOCKS_PER_SEC / 10) << filler;
    }
}

// What is read goes into a JSON file, which takes well-formed text only.
TEST(StorePages, DamagedPagesGiveWellFormedTextOrNothing) {
    const auto well_formed = [](const std::string& text) { return Utf8::Repaired(text) == text; };
    // The fixed seed makes a failing run number repeatable.
    Dice dice(1);
    int read = 0, refused = 0;
    for (int run = 0; run < 3000; ++run) {
        // Two-byte letters give the edits characters to split, and 120 of them also send the
        // description through the cutting.
        const std::string page = Mutated(AndroidAppPage("я.2", Repeated("я", 120)), dice);
        if (const auto window = VersionWindow(page)) {
            ASSERT_TRUE(well_formed(std::string(FromVersionOn(*window).value_or("")))) << run;
        }
        const auto app = Read(page);
        ++(app ? read : refused);
        if (!app) continue;
        for (const auto& text :
             {app->Name(), app->description, app->version, app->imageURL(), app->iconURL()}) {
            ASSERT_TRUE(well_formed(text)) << run;
        }
        ASSERT_LE(Utf8::Length(app->description), 100u) << run;
    }
    // If nearly all pages were refused, or nearly all read, the loop would have checked only one
    // side.
    EXPECT_GT(read, 300);
    EXPECT_GT(refused, 300);
}

}  // namespace
}  // namespace test
