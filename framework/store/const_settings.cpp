/*
 * Works out the app's own store id and turns ids into links for the platform it runs on. The links
 * build on one another: the app's own link takes its id and passes it to the tracked link, which
 * starts from the plain market link, so an empty market link ends the chain empty. Device facts
 * choose the branch at each step, and the iOS roots come from the configured store addresses.
 */
#include "framework/store/const_settings.h"

#include "engine/core/utf8.h"
#include "framework/core/settings.h"
#include "framework/store/application_info.h"
#include "framework/store/store_addresses.h"

namespace Jov {
namespace {

using AppStore::StoreAddresses;

// Drops the key together with an empty value, so an unset medium leaves no bare "&utm_medium=" in
// the link.
std::string IfGiven(const std::string& key, const std::string& value) {
    return value.empty() ? "" : key + value;
}

}  // namespace

std::string ConstSettings::GetApplicationAlias() {
    return GetApplicationAlias(Device::Facts().platform);
}

std::string ConstSettings::GetApplicationAlias(Platform platform) {
    const std::string& identifier = Device::Facts().identifier;
    if (platform != Platform::iOS) return identifier;
    // A record counts only if its bundle id is this app's. Otherwise the alias is empty, and
    // GetMarketURL answers that with an empty link.
    const auto* record = AppStore::ApplicationInfo::GetCurrent();
    return record && record->bundleId == identifier ? record->trackId : "";
}

std::string ConstSettings::GetMarketURL(const std::string& app_alias) {
    if (Utf8::Length(app_alias) < 2) {
        Log::Error("ConstSettings: GetMarketURL( app_alias ) is empty");
        return {};
    }
    const DeviceFacts& device = Device::Facts();
    if (device.platform == Platform::iOS) return StoreAddresses::Configured().iOSAppPage(app_alias);
    // The editor gets the Android form on any platform but iOS, which has returned above.
    if (device.platform == Platform::Android || device.is_editor) return "market://details?id=" + app_alias;
    return {};
}

std::string ConstSettings::GetUTMLink(const std::string& app_alias, const std::string& utm_source,
                                      const std::string& utm_medium, const std::string& utm_campaign,
                                      const std::string& bundleName) {
    const std::string market = GetMarketURL(app_alias);
    if (market.empty() || utm_source.empty()) return market;

    const Platform platform = Device::Facts().platform;
    if (platform == Platform::Android) {
        // The referrer is a single query value, so its inner "=" and "&" are written %3D and %26:
        // source "a" with medium "b" gives "&referrer=utm_source%3Da%26utm_medium%3Db". A plain
        // "&" would end the referrer early.
        return market + "&referrer=utm_source%3D" + utm_source + IfGiven("%26utm_medium%3D", utm_medium) +
               IfGiven("%26utm_campaign%3D", utm_campaign);
    }
    if (platform != Platform::iOS) return market;

    const StoreAddresses& stores = StoreAddresses::Configured();
    std::string path = "/?link=" + stores.iOS("/app/apple-store/id" + app_alias);
    if (!bundleName.empty()) path += "&ibi=" + bundleName + "&isi=" + app_alias;
    path += "&utm_source=" + utm_source + IfGiven("&utm_medium=", utm_medium) +
            IfGiven("&utm_campaign=", utm_campaign) + "&efr=1";
    // This is empty when no link domain is configured, even though the market link was found.
    return stores.DynamicLink(app_alias, path);
}

std::string ConstSettings::GetApplicationMarketURL() {
    const std::string alias = GetApplicationAlias();
    return GetUTMLink(alias, "OpenSelf", "jov_referral", {}, alias);
}

std::uint32_t ConstSettings::GetVersionNumber() {
    return GetVersionNumber(Device::Facts().version);
}

std::uint32_t ConstSettings::GetVersionNumber(const std::string& version_str) {
    return NumericVersion(version_str);
}

}  // namespace Jov
