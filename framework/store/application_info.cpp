/*
 * Turns store records in JSON into ApplicationInfo and keeps one of them as the app's own.
 * GetCurrent looks in memory, then in the cache file, then in the assets. The JSON helpers throw
 * on fields of the wrong type; the cache and asset readers log that and go on without a record,
 * while direct callers of the parsers must catch it.
 */
#include "framework/store/application_info.h"

#include <nlohmann/json.hpp>

#include "engine/platform/files.h"
#include "engine/scene/assets.h"
#include "framework/core/utils.h"

namespace Jov::AppStore {
namespace {

using Json = nlohmann::json;

constexpr char kCacheFile[] = "AppStoreInfo.json";

// The one kept record. Pointers from GetCurrent point into it, so they show the new content when
// it is replaced.
std::optional<ApplicationInfo>& Current() {
    static std::optional<ApplicationInfo> current;
    return current;
}

// The lookup service writes its ids as numbers.
std::string TextOf(const Json& record, const char* field) {
    const auto value = record.find(field);
    // A missing or null field becomes an empty text, and the number 12345 becomes "12345". Other
    // types, such as a list, throw.
    if (value == record.end() || value->is_null()) return {};
    return value->is_number() ? value->dump() : value->get<std::string>();
}

const Json::array_t& ListOf(const Json& record, const char* field) {
    // Static, so that the returned reference outlives the call.
    static const Json::array_t none;
    const auto value = record.find(field);
    return value == record.end() || value->is_null() ? none : value->get_ref<const Json::array_t&>();
}

ApplicationInfo RecordOf(const Json& record) {
    // Searching a list or a number for a field finds nothing, so without this test such a text
    // would pass as a record with empty fields.
    if (!record.is_object()) throw ArgumentException("A store record must be a JSON object");
    ApplicationInfo info{.artworkUrl100 = TextOf(record, "artworkUrl100"),
                         .trackName = TextOf(record, "trackName"),
                         .description = TextOf(record, "description"),
                         .trackId = TextOf(record, "trackId"),
                         .artistId = TextOf(record, "artistId"),
                         .version = TextOf(record, "version"),
                         .bundleId = TextOf(record, "bundleId")};
    for (const Json& url : ListOf(record, "ipadScreenshotUrls")) {
        info.ipadScreenshotUrls.push_back(url.get<std::string>());
    }
    return info;
}

void ReadCache() {
    const auto file = Device::CacheFolder() / kCacheFile;
    try {
        // Parsing finishes before the assignment, so a damaged file leaves the kept record as it
        // was.
        if (std::filesystem::exists(file)) Current() = ApplicationInfo::FromJson(Files::Read(file));
    } catch (const std::exception& error) {
        Utils::LogException(error, "Read AppStore Info from Cache");
    }
}

}  // namespace

const ApplicationInfo* ApplicationInfo::GetCurrent() {
    if (!Current()) ReadCache();
    return Current() ? &*Current() : GetCurrentFromResources(Device::Facts().platform);
}

const ApplicationInfo* ApplicationInfo::GetCurrentFromResources(Platform platform) {
    if (platform != Platform::Android && platform != Platform::iOS) return nullptr;
    const auto text = Assets::Read(platform == Platform::Android ? "settings/AndroidAppStoreInfo.json"
                                                                 : "settings/iOSAppStoreInfo.json");
    if (!text || text->empty()) return nullptr;
    try {
        // Replaces a record that is already kept, even one from the cache.
        Current() = FromJson(*text);
        return &*Current();
    } catch (const std::exception& error) {
        Utils::LogException(error, "Read AppStore Info from Resources");
        return nullptr;
    }
}

ApplicationInfo ApplicationInfo::FromJson(std::string_view text) {
    return RecordOf(Json::parse(text));
}

std::optional<ApplicationInfo> ApplicationInfo::FromLookupJson(std::string_view text) {
    const Json answer = Json::parse(text);
    const Json::array_t& results = ListOf(answer, "results");
    // An empty or missing result list gives no record.
    return results.empty() ? std::nullopt : std::optional(RecordOf(results.front()));
}

}  // namespace Jov::AppStore
