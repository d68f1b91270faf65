#pragma once

#include <cstdint>
#include <string>

#include "engine/platform/device.h"
#include "framework/framework.h"

namespace Jov {

// Who this app is in its store, and the links that lead there.
class ConstSettings {
public:
    // The store id on iOS (empty without a store record), the bundle id elsewhere.
    static std::string GetApplicationAlias();
    static std::string GetApplicationAlias(Platform platform);

    // Both are empty on a desktop, which has no store.
    static std::string GetMarketURL(const std::string& app_alias);
    static std::string GetUTMLink(const std::string& app_alias, const std::string& utm_source,
                                  const std::string& utm_medium = {}, const std::string& utm_campaign = {},
                                  const std::string& bundleName = {});
    static std::string GetApplicationMarketURL();

    // The digits of the version as one number: "1.2.3" gives 123. It is 1 when they make none.
    static std::uint32_t GetVersionNumber();
    static std::uint32_t GetVersionNumber(const std::string& version_str);
};

}  // namespace Jov
