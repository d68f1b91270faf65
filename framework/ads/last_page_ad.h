#pragma once

#include <optional>

#include "framework/store/application_info.h"

namespace Jov {

// Fills the advertising SDK's cross-promotion card with the first app on our developer page. A lookup
// that fails at any step falls back on the cached card, or else leaves the default one.
class LastPageAd {
public:
    static constexpr char updateTargetTimeStampPref[] = "LastPageAdTaregetUpdaeTime";
    static constexpr char cacheTargetInfoFile[] = "LastPageAdTargetInfo.json";

    // Once a run, when the SDK has a manager.
    static void Init();
    static bool TryInitFromCache();

    static void OnMostImportantAppLoaded(const std::string& appId);
    static void OnApplicationInfoLoaded(const std::optional<AppStore::ApplicationInfo>& info);
};

}  // namespace Jov
