#pragma once

#include <memory>
#include <optional>

#include "engine/platform/web.h"
#include "framework/store/application_info.h"

// Each loader serves one request and reports once. Android reads its store's pages, every other
// platform the iOS store's.
namespace Jov::AppStore {

// Loads an app's store record. Make it with std::make_shared: its request keeps it alive.
class ApplicationInfoLoader : public std::enable_shared_from_this<ApplicationInfoLoader> {
public:
    using Result = std::optional<ApplicationInfo>;  // none on failure

    ApplicationInfoLoader(Platform store, Callback<const Result&> on_loaded)
        : platform(store), onLoaded(std::move(on_loaded)) {}

    static std::string GetAndroidAppInfoURL(const std::string& appId, DeviceLanguage language);
    static std::string GetiOSAppInfoURLByStoreId(const std::string& storeId, DeviceLanguage language);
    // Despite the name, the iOS store's codes are countries.
    static std::string GetLanguageISO2(DeviceLanguage language, Platform platform);

    Web::Request LoadAppInfo(const std::string& url);
    const Web::Request& Operation() const { return operation; }

    Result ParseAndroidPage(std::string_view bytes);
    static Result ParseiOSPage(std::string_view bytes);

    Result info;  // may be preset: an Android page only adds to it

private:
    void Finish(const Web::Response& response);
    Result Read(const Web::Response& response);

    Platform platform;
    Callback<const Result&> onLoaded;
    Web::Request operation;
};

// Finds the first app on a developer page. It need not outlive its request.
class AccountInfo {
public:
    // `result` gets the app's id, or an empty text.
    AccountInfo(Platform store, Callback<const std::string&> result)
        : platform(store), result(std::move(result)) {}

    Web::Request LoadMostImportantApp(const std::string& accountID) const;

private:
    std::string Read(const Web::Response& response) const;

    Platform platform;
    Callback<const std::string&> result;
};

}  // namespace Jov::AppStore
