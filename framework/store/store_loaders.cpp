/*
 * Fetches store pages and turns the answers into an app record or an app id. A loader sends its
 * request, and when the answer comes it rules out failure, parses the body in the way of its
 * platform and hands the outcome to its callback. The URL builders only make addresses; the caller
 * passes one on to the load. The app loader keeps its record as state between these steps, while
 * the account loader has none and travels as a copy inside its request.
 */
#include "framework/store/store_loaders.h"

#include <fstream>

#include "engine/core/utf8.h"
#include "framework/core/utils.h"
#include "framework/store/store_addresses.h"
#include "framework/store/store_pages.h"

namespace Jov::AppStore {
namespace {

constexpr char kUnreadablePageFile[] = "LastPageAdContent.data";
constexpr std::size_t kLongestKeptPage = 1 << 20;
// Many times a real answer. Parsing megabytes of JSON would hold up the frame.
constexpr std::size_t kLongestLookup = 256 << 10;

// One language's code in each store. The two differ where language and country codes do, as "el"
// and "gr" for Greek.
struct LanguageCodes {
    DeviceLanguage language;
    const char* android;
    const char* ios;
};

// A language without a row gets "en" or "us" from GetLanguageISO2, so English needs none.
constexpr LanguageCodes kLanguageCodes[] = {
    {DeviceLanguage::Arabic, "ar", "bh"},     {DeviceLanguage::Chinese, "zh", "hk"},
    {DeviceLanguage::Czech, "cs", "cz"},      {DeviceLanguage::Danish, "da", "dk"},
    {DeviceLanguage::Dutch, "nl", "nl"},      {DeviceLanguage::Finnish, "fi", "fi"},
    {DeviceLanguage::French, "fr", "fr"},     {DeviceLanguage::German, "de", "de"},
    {DeviceLanguage::Greek, "el", "gr"},      {DeviceLanguage::Italian, "it", "it"},
    {DeviceLanguage::Japanese, "ja", "jp"},   {DeviceLanguage::Korean, "ko", "kr"},
    {DeviceLanguage::Norwegian, "no", "no"},  {DeviceLanguage::Polish, "pl", "pl"},
    {DeviceLanguage::Portuguese, "pt", "pt"}, {DeviceLanguage::Romanian, "ro", "ro"},
    {DeviceLanguage::Russian, "ru", "ru"},    {DeviceLanguage::Spanish, "es", "es"},
    {DeviceLanguage::Swedish, "sv", "se"},    {DeviceLanguage::Thai, "th", "th"},
    {DeviceLanguage::Turkish, "tr", "tr"},
};

// So that a developer can see how the store's page has changed. Not worth waiting for the disk.
void KeepUnreadablePage(std::string_view window) {
    // The name is relative, so the file lands in the working directory. Opening it truncates, so
    // just the latest unreadable page is kept.
    std::ofstream file(kUnreadablePageFile, std::ios::binary);
    // The flush lets the check below see a failed write, which could otherwise still sit in the
    // buffer.
    file << window.substr(0, kLongestKeptPage) << std::flush;
    if (!file) Log::Warning(fmt::format("{} not written", kUnreadablePageFile));
}

}  // namespace

std::string ApplicationInfoLoader::GetAndroidAppInfoURL(const std::string& appId, DeviceLanguage language) {
    return StoreAddresses::Configured().AndroidAppPage(appId +
                                                       "&hl=" + GetLanguageISO2(language, Platform::Android));
}

std::string ApplicationInfoLoader::GetiOSAppInfoURLByStoreId(const std::string& storeId,
                                                             DeviceLanguage language) {
    // German with id 42 gives "/de/lookup?id=42" below the lookup root.
    return StoreAddresses::Configured().iOSLookup("/" + GetLanguageISO2(language, Platform::iOS) +
                                                  "/lookup?id=" + storeId);
}

std::string ApplicationInfoLoader::GetLanguageISO2(DeviceLanguage language, Platform platform) {
    const bool android = platform == Platform::Android;
    for (const LanguageCodes& codes : kLanguageCodes) {
        if (codes.language == language) return android ? codes.android : codes.ios;
    }
    return android ? "en" : "us";
}

Web::Request ApplicationInfoLoader::LoadAppInfo(const std::string& url) {
    // shared_from_this throws std::bad_weak_ptr when no shared_ptr owns the loader, as with one on
    // the stack.
    const auto finish = [self = shared_from_this()](const Web::Response& response) {
        self->Finish(response);
    };
    operation = RequestStorePage(url, {kNoOwner, finish});
    return operation;
}

void ApplicationInfoLoader::Finish(const Web::Response& response) {
    // The callback runs while Operation() still returns the request. Dropping it afterwards frees
    // what it captured, and breaks the cycle if it holds this very loader.
    onLoaded.CallGuarded(Read(response));
    onLoaded = nullptr;
    operation = {};
}

// A failed or empty answer returns none but leaves info alone, so a preset record survives it. A
// failed parse does overwrite info with none.
ApplicationInfoLoader::Result ApplicationInfoLoader::Read(const Web::Response& response) {
    if (response.Failed()) {
        Log::Warning("Load Application Page error:" + response.error);
        return std::nullopt;
    }
    if (response.body.empty()) {
        Log::Error("Application info loaded empty data");
        return std::nullopt;
    }
    info = platform == Platform::Android ? ParseAndroidPage(response.body) : ParseiOSPage(response.body);
    return info;
}

ApplicationInfoLoader::Result ApplicationInfoLoader::ParseAndroidPage(std::string_view bytes) {
    const std::string_view window = StorePages::AndroidAppWindow(bytes);
    // The preset record is the starting point, so a fact that the page lacks, such as the version,
    // keeps its preset value.
    info = StorePages::ReadAndroidApp(window, info.value_or(ApplicationInfo{}));
    if (!info) {
        Log::Warning("Parse wrong Applciation page");
        KeepUnreadablePage(window);
    }
    return info;
}

ApplicationInfoLoader::Result ApplicationInfoLoader::ParseiOSPage(std::string_view bytes) {
    try {
        // Throwing sends an answer that is too long down the same path as broken JSON: logged,
        // then none. An exception that escaped from here would skip the callback in Finish.
        if (bytes.size() > kLongestLookup) throw std::length_error("The answer is too long");
        Result record = ApplicationInfo::FromLookupJson(Utf8::Repaired(bytes));
        if (!record) Log::Error("AppiOSLookup is empty");
        return record;
    } catch (const std::exception& error) {
        Utils::LogException(error, "Parse AppiOSLookup");
        return std::nullopt;
    }
}

Web::Request AccountInfo::LoadMostImportantApp(const std::string& accountID) const {
    const StoreAddresses& stores = StoreAddresses::Configured();
    // On Android the account id is a path that already has a query, because "&hl=en" is appended
    // to it. On iOS it is just what follows "id".
    const std::string url = platform == Platform::Android ? stores.Android("/" + accountID + "&hl=en")
                                                          : stores.iOS("/us/developer/id" + accountID);
    // Capturing *this copies the platform and the callback. Capturing the pointer would leave it
    // dangling when the AccountInfo was a temporary.
    const auto finish = [*this](const Web::Response& response) { result(Read(response)); };
    return RequestStorePage(url, {kNoOwner, finish});
}

std::string AccountInfo::Read(const Web::Response& response) const {
    if (response.Failed()) {
        Log::Warning("Load Account page error:" + response.error);
        return {};
    }
    if (platform == Platform::Android) return StorePages::FirstAndroidApp(response.body);
    return StorePages::FirstiOSApp(response.body, StoreAddresses::Configured().iOS("/us/app/"));
}

}  // namespace Jov::AppStore
