#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/device.h"
#include "framework/framework.h"

namespace Jov::AppStore {

// An app's store record. The fields are named as in the answers of the iOS lookup service.
struct ApplicationInfo {
    // This app's record, from the cache or else from the assets, or none. Once found it is kept.
    static const ApplicationInfo* GetCurrent();
    static const ApplicationInfo* GetCurrentFromResources(Platform platform);

    // Both throw for a text that is not JSON of that shape.
    static ApplicationInfo FromJson(std::string_view text);
    static std::optional<ApplicationInfo> FromLookupJson(std::string_view text);  // its first result

    const std::string& Name() const { return trackName; }
    void SetName(std::string name) { trackName = std::move(name); }
    std::string imageURL() const { return ipadScreenshotUrls.empty() ? "" : ipadScreenshotUrls.front(); }
    void SetImageURL(std::string url) { ipadScreenshotUrls = {std::move(url)}; }
    const std::string& iconURL() const { return artworkUrl100; }
    void SetIconURL(std::string url) { artworkUrl100 = std::move(url); }
    const std::string& accountId() const { return artistId; }
    void SetAccountId(std::string id) { artistId = std::move(id); }

    std::string artworkUrl100;
    std::vector<std::string> ipadScreenshotUrls;
    std::string trackName;
    std::string description;
    std::string trackId;   // the iOS store id
    std::string artistId;  // iOS: the developer's number; Android: the path of the developer page
    std::string version;
    std::string bundleId;
};

}  // namespace Jov::AppStore
