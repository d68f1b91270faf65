/*
 * Builds store pages and lookup answers in memory for the tests of the page readers. The developer
 * pages set their markers between long runs of blanks, because the readers search just a window of
 * a long page, while the app page and the lookup answer stay short. Mutated then damages a
 * finished page at random.
 */
#pragma once

#include <string>

#include "engine/core/random.h"

// Made-up store pages that carry the markers which the readers look for.
namespace test {

inline std::string Padded(std::size_t before, const std::string& text, std::size_t after) {
    return std::string(before, ' ') + text + std::string(after, ' ');
}

inline std::string AndroidAppLink(const std::string& id) {
    return "<a href=\"/store/apps/details?id=" + id + "\">";
}

inline std::string AndroidDeveloperPage(const std::string& id) {
    // With 190,001 blanks the link starts one character after the window opens, and the 20,000
    // behind it keep its closing quote inside.
    return Padded(190'001, AndroidAppLink(id), 20'000);
}

inline std::string iOSDeveloperPage(const std::string& store, const std::string& id) {
    return Padded(15'001, store + "/us/app/boats &quot;targetId&quot;:&quot;" + id + "&quot;", 85'000);
}

inline std::string AndroidAppPage(const std::string& version = "2.0.1",
                                  const std::string& description = "Sail!") {
    return "<html><img src=\"icon.png\"><h1 itemprop=\"name\"><span>Little&#39; Boats</span></h1>"
           "<a href=\"/store/apps/dev?id=77\">Maker</a>"
           "<b data-screenshot-item-index=\"0\"><img srcset=\"shot.png 2x\"></b>"
           "<meta itemprop=\"description\" content=\"" +
           description + "\"><div>Current Version</div><span><span>" + version + "</span></span></html>";
}

inline std::string iOSLookup(const std::string& track_id, const std::string& bundle_id) {
    // The track id goes in without quotes, so a caller can pass a bare number or a quoted string;
    // the bundle id gets its quotes here.
    return R"({"resultCount":1,"results":[{"trackName":"Boats","description":"Sail!","artistId":77,)"
           R"("artworkUrl100":"icon.png","ipadScreenshotUrls":["shot.png","other.png"],"trackId":)" +
           track_id + R"(,"bundleId":")" + bundle_id + "\"}]}";
}

// Overwrites, drops, repeats or cuts off a few pieces.
inline std::string Mutated(std::string page, engine::Dice& dice) {
    // An edit can empty the page, and the next one would then have no character to pick.
    for (int edits = dice.Range(1, 6); edits > 0 && !page.empty(); --edits) {
        const int size = static_cast<int>(page.size());
        // This relies on Range leaving out its upper end, since at is used as an index. The list
        // in case 1 likewise has nine characters for Range(0, 9).
        const int at = dice.Range(0, size), length = dice.Range(1, 40);
        switch (dice.Range(0, 5)) {
            case 0: page[at] = static_cast<char>(dice.Range(0, 256)); break;
            case 1: page[at] = "<>\".&#; 1"[dice.Range(0, 9)]; break;
            case 2: page.erase(at, length); break;
            case 3: page.insert(dice.Range(0, size), page.substr(at, length)); break;
            default: page.resize(at);
        }
    }
    return page;
}

inline std::string Repeated(const std::string& text, int count) {
    std::string all;
    while (count-- > 0) all += text;
    return all;
}

}  // namespace test
