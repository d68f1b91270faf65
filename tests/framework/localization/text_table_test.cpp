/*
 * Tests how localization tables are read at three depths: the bare parser, a loadable that takes
 * its table from the assets or a server, and the manager that picks a table by device language.
 * LoadTitle carries most of the loading tests, boiling what the callback hears down to one string,
 * the title or "failed". The Download tests share a loopback server and the cache folder, and
 * count requests to tell a cached answer from a fresh one. Facts such as the app version or the
 * size limit must be set before the load that depends on them.
 */
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/web.h"
#include "engine/scene/assets.h"
#include "framework/core/settings.h"
#include "framework/localization/localization_manager.h"
#include "framework/scenes/loadable_lang_text.h"
#include "tests/support/loopback_server.h"
#include "tests/support/support.h"

namespace test {
namespace {

using namespace Jov;
using namespace Localization;
using Languages::Language;
using testing::ElementsAre;
using Manner = LoopbackServer::Answer::Manner;
using Entries = std::vector<LocalTextData>;
using enum TextFormat;
namespace fs = std::filesystem;

// The key occurs twice on purpose: the parser keeps both entries in order, while a lookup answers
// with the earlier one, so the loading tests expect "First".
const std::string kTable = R"({"data":[{"key":"title","text":"First"},{"key":"title","text":"Second"}]})";

TEST(TextTable, ReadsEachFormatAndRefusesWhatIsNoTable) {
    const struct {
        TextFormat format;
        std::string content;
        // Stays nullopt in the rows that leave it out, which means that the content must be
        // refused.
        std::optional<Entries> expected;
    } cases[] = {
        {JsonSeveralRoot, "\xEF\xBB\xBF" + kTable, Entries{{"title", "First"}, {"title", "Second"}}},
        {JsonSingleRoot, "{}"},
        {JsonSingleRoot, R"({"data":[3]})"},
        {JsonSingleRoot, std::string(200'000, '[')},
        {XmlSingleRoot,
         R"(<LocalizationText><data><String key="a" text="Да &amp; нет"/></data></LocalizationText>)",
         Entries{{"a", "Да & нет"}}},
        {XmlSeveralRoot, "<LocalizationText/>"},
        {XmlSingleRoot, "<LocalizationText><data>"},
        {Obsolete, "Keys,English,Russian\r\n a ,x,\"One, t\\wo\"\n\r,skipped,line\rb,x,007\nc,x,1.50\n",
         Entries{{"a", "One, two"}, {"b", "7"}, {"c", "1.5"}}},
        {Obsolete, "Keys,English,Russian\na,x,y\nb,x"},
        {Obsolete, "Keys,Russian"},
        {none, kTable},
    };
    // The long CSV row packs in several rules: the column is picked by its heading, keys are
    // trimmed, a quoted comma stays in the text, a backslash is dropped, a row without a key is
    // skipped, and numbers are rewritten, so 007 becomes 7 and 1.50 becomes 1.5. A row that is too
    // short, such as "b,x" under three headings, refuses the whole table.
    for (const auto& [format, content, expected] : cases) {
        const auto table = LocalizationText::TryParse(content, format, "Russian");
        // Only the start of the content is printed on a mismatch, since one case is 200,000
        // brackets long.
        EXPECT_EQ(table ? std::optional(table->data) : std::nullopt, expected) << content.substr(0, 80);
    }
}

// The reader's fault quotes the token it stopped at, and a damaged string can be megabytes long.
TEST(TextTable, AFaultQuotesOnlyTheStartOfALongToken) {
    // JSON knows no escape \q, so the reader stops there, with the whole string so far as its
    // token.
    const std::string content =
        R"({"data": [{"key": "a", "text": ")" + std::string(1'000'000, 'x') + R"(\q"}]})";
    std::string fault;
    EXPECT_FALSE(LocalizationText::TryParse(content, JsonSingleRoot, "English", &fault));
    EXPECT_LT(fault.size(), 400u) << fault.substr(0, 400);
    // The count covers the opening quote, the 1,000,000 letters and the two characters of \q: 1 +
    // 1,000,000 + 2 = 1,000,003.
    EXPECT_THAT(fault, testing::HasSubstr("1000003 characters")) << fault.substr(0, 400);
}

// Loads the English table from `root` and tells what the callback heard.
std::string LoadTitle(const std::string& root, TextFormat format = JsonSingleRoot) {
    // Results are appended rather than assigned, so a callback that came twice would show up as
    // "FirstFirst".
    std::string heard;
    const auto on_done = [&](const LocalizationText* table, bool loaded, Language) {
        heard += loaded ? table->Get("title", "") : "failed";
    };
    const auto loadable = std::make_shared<LoadableLangText>(
        PathInfo(root, ""), format, LoadableLangText::LoadResult(kNoOwner, on_done), Language::English);
    loadable->LoadAsync();
    // The callback holds a reference to the local string, so the load has to finish before this
    // function returns.
    EXPECT_TRUE(RunUntil([&] { return loadable->isDone(); }));
    return heard;
}

// A table that the game ships damaged is named with its fault; the manager hears of a failure as ever.
TEST(TextTable, ADamagedTableOfTheAssetsIsNamedWithItsFault) {
    // A real table cut in half gives a parse error deep in the content rather than at its first
    // character.
    const std::string russian = *Assets::Read("text/LanguageText/Textrussian.json");
    const TemporaryFolder folder;
    Assets::AddRoot(folder.Path());
    const struct {
        TextFormat format;
        std::string content, fault;
    } cases[] = {
        {JsonSingleRoot, "", "text/Damaged/english.json: empty"},
        {JsonSingleRoot, russian.substr(0, russian.size() / 2),
         "text/Damaged/english.json: [json.exception.parse_error"},
        {JsonSeveralRoot, R"({"data": 5})", "text/Damaged/english.json: \"data\" is not a list"},
        {JsonSingleRoot, R"({"rows": []})", "text/Damaged/english.json: [json.exception.out_of_range"},
        {XmlSingleRoot, "<LocalizationText><data>", "text/Damaged/english.xml: "},
        {XmlSeveralRoot, "<Texts/>", "text/Damaged/english.xml: no element LocalizationText/data"},
    };
    for (const auto& [format, content, fault] : cases) {
        // The text before the first colon of the expected fault is also the file to write, for
        // example text/Damaged/english.json, so the two cannot drift apart.
        folder.Write(fault.substr(0, fault.find(':')), content);
        EXPECT_EQ(LoadTitle("Damaged/", format), "failed");
        // ElementsAre also demands that each load logs exactly one error.
        EXPECT_THAT(TakeErrors(), ElementsAre(testing::StartsWith(fault))) << fault;
    }
    EXPECT_EQ(LoadTitle("Absent/"), "failed");
}

class Download : public testing::Test {
protected:
    // GoogleTest builds the fixture anew for each test, so a value set by one test is cleared
    // again before the next.
    Download() { JovSettings::settings().localized_local_storage.clear(); }

    const fs::path cache = Device::CacheFolder() / "CachedText";
    LoopbackServer server;
};

TEST_F(Download, HappensOncePerVersionUnlessTheCachedCopyIsDamaged) {
    // The version becomes part of the cached file's name, here english1.4.t.
    Device::Facts().version = "1.4";
    server.Serve("/english.json", {kTable});
    EXPECT_EQ(LoadTitle(server.Url("/")), "First");
    EXPECT_EQ(LoadTitle(server.Url("/")), "First");
    // The second load was answered from the cache, or there would be two requests.
    EXPECT_EQ(server.Requests().size(), 1u);

    // An unreadable copy must not stick: the load falls back to the server and writes the good
    // table over it.
    Files::WriteAtomically(cache / "english1.4.t", "{");
    EXPECT_EQ(LoadTitle(server.Url("/")), "First");
    EXPECT_EQ(Files::Read(cache / "english1.4.t"), kTable);
    Device::Facts().version = "1.5";
    LoadTitle(server.Url("/"));
    // One request for the empty cache, one for the damaged copy and one for the new version, which
    // looks for another file name.
    EXPECT_EQ(server.Requests().size(), 3u);
}

TEST_F(Download, AnXmlTableIsAskedForWithItsOwnEnding) {
    server.Serve("/english.xml",
                 {R"(<LocalizationText><data><String key="title" text="Xml"/></data></LocalizationText>)"});
    EXPECT_EQ(LoadTitle(server.Url("/"), XmlSingleRoot), "Xml");
    // The blank after the ending makes sure that nothing follows .xml in the requested path.
    EXPECT_THAT(server.Requests(), ElementsAre(testing::StartsWith("GET /english.xml ")));
}

TEST_F(Download, ABadAnswerFailsAndIsNotCached) {
    // Gives the endless answer a point at which the download is broken off.
    Web::Settings().max_bytes = 100'000;
    // In turn: an empty body, JSON cut short, JSON without a list, a good table under status 500,
    // and a good table whose transfer is cut off or does not end.
    const LoopbackServer::Answer answers[] = {
        {""},          {kTable.substr(0, 30)},           {"{}"},
        {kTable, 500}, {kTable, 200, Manner::Truncated}, {kTable, 200, Manner::Endless}};
    for (const auto& answer : answers) {
        server.Serve("/english.json", answer);
        EXPECT_EQ(LoadTitle(server.Url("/")), "failed");
        // is_empty throws for a path that does not exist, so the cache folder itself must be there
        // even after a failure.
        EXPECT_TRUE(fs::is_empty(cache));
    }
}

// Through the front: the failure is reported, the main language's table stands in, and only it is kept.
TEST_F(Download, ATableThatIsTooLargeIsReportedAndTheMainLanguageStandsIn) {
    Web::Settings().max_bytes = 100'000;
    JovSettings::settings().localized_text_path = PathInfo(server.Url("/"), "");
    Device::Facts().language = DeviceLanguage::Russian;
    Device::Facts().version = "2.0";
    // The device language is tried first, and its endless answer runs into the limit set above.
    server.Serve("/russian.json", {kTable, 200, Manner::Endless});
    server.Serve("/english.json", {kTable});

    InitLocalization::Init();
    ASSERT_TRUE(RunUntil([] { return LocalizationManager::loaded_text_lang() == Language::English; }));
    RunFrames(2);  // the cache is written a frame after the table is handed over
    EXPECT_EQ(LocalizationManager::GetString("title"), "First");
    EXPECT_THAT(Logged(), testing::Contains("LocalizationManager: Text file for Russian not found !"));
    // The exact list proves that no russian2.0.t was left behind next to the English file.
    EXPECT_THAT(std::vector(fs::directory_iterator(cache), {}),
                testing::ElementsAre(testing::Property(&fs::directory_entry::path, cache / "english2.0.t")));
}

TEST_F(Download, NeverUsesPlainHttpNorAFileOutsideTheCache) {
    LoopbackServer plain(LoopbackServer::Scheme::Http);
    plain.Serve("/english.json", {kTable});
    EXPECT_EQ(LoadTitle(plain.Url("/")), "failed");
    // The address is refused before anything is sent, not after an answer has come.
    EXPECT_THAT(plain.Requests(), testing::IsEmpty());

    for (const char* url : {"https://a/..", "https://a/../../b", "https://a/..\\..\\b", "https://a/b?c=/",
                            "https://a/%2e%2e%2fb"}) {
        // lexically_normal resolves the dots by text alone, without touching the disk. The parent
        // must then be the cache folder itself, so a file in a subfolder would fail as well.
        EXPECT_EQ(LoadableLangText::GetCachePath(url).lexically_normal().parent_path(), cache) << url;
    }
}

TEST_F(Download, ServesWithoutACacheAndRefusesCsv) {
    // A plain file now holds the folder's path, so nothing can be stored below it. The download
    // must still deliver its table and merely log the write error.
    Files::WriteAtomically(cache, "a file in the folder's place");
    server.Serve("/english.json", {kTable});
    EXPECT_EQ(LoadTitle(server.Url("/")), "First");
    // An empty string means that "failed" was not reported: either the callback did not come or
    // its table had no title.
    EXPECT_EQ(LoadTitle("LanguageText/Text", Obsolete), "");
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(testing::StartsWith("LoadableLangText "),
                                     testing::StartsWith("LoadableLangText: Write cache error:"),
                                     "LoadableLangText: are not supported text format Obsolete"));
}

}  // namespace
}  // namespace test
