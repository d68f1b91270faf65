/*
 * Chooses the card with which the advertising SDK promotes another app, from a cache file, a
 * built-in default or a store lookup. Init tries the cache when no lookup is due or the device is
 * offline. If that does not serve, it sets the default card and starts a chain of callbacks, from
 * the account to an app's id to that app's details. The last callback sets the new card and caches
 * it for later runs, while a failure in the callbacks tries the cache and otherwise leaves the
 * present card.
 */
#include "framework/ads/last_page_ad.h"

#include <nlohmann/json.hpp>

#include "engine/platform/files.h"
#include "framework/ads/ads_manager.h"
#include "framework/core/utils.h"
#include "framework/store/store_addresses.h"
#include "framework/store/store_loaders.h"
#include "framework/store/store_pages.h"

namespace Jov {
namespace {

using namespace AppStore;
using ADS::PromoCardContent;

constexpr int kDaysBetweenLookups = 2;

// In the order of the cache file.
constexpr std::pair<const char*, std::string PromoCardContent::*> kCardMembers[] = {
    {"headline", &PromoCardContent::headline},
    {"adText", &PromoCardContent::adText},
    {"destinationURL", &PromoCardContent::destinationURL},
    {"imageURL", &PromoCardContent::imageURL},
    {"iconURL", &PromoCardContent::iconURL},
};

bool IsAndroid() {
    return Device::Facts().platform == Platform::Android;
}

std::filesystem::path CacheFile() {
    return Device::CacheFolder() / LastPageAd::cacheTargetInfoFile;
}

// Throws on malformed JSON or a member that is not a string, which TryInitFromCache catches; a
// missing member merely reads as empty.
PromoCardContent ReadCache() {
    const auto json = nlohmann::ordered_json::parse(Files::Read(CacheFile()));
    PromoCardContent card;
    for (const auto& [name, member] : kCardMembers) card.*member = json.value(name, "");
    return card;
}

// A failed write is logged and goes no further, since the card is already set by then.
void WriteCache(const PromoCardContent& card) {
    try {
        nlohmann::ordered_json json;
        for (const auto& [name, member] : kCardMembers) json[name] = card.*member;
        Files::WriteAtomically(CacheFile(), json.dump());
    } catch (const std::exception& error) {
        Utils::LogException(error, "Save Last Page Ad Content to cache");
    }
}

void SetCard(const PromoCardContent& card) {
    if (auto* manager = Advertising::CurrentSdk().LastManager()) manager->SetPromoCard(card);
}

PromoCardContent DefaultCard() {
    const StoreAddresses& stores = StoreAddresses::Configured();
    return {"More games", "Games for young children",
            IsAndroid() ? stores.android_developer_page : stores.ios_developer_page, stores.card_image,
            stores.card_icon};
}

void WarnOfFailure(const std::string& reason) {
    Log::Warning("Last Page Ad init failed: " + reason);
}

void FallBackOnCache(const std::string& reason) {
    WarnOfFailure(reason);
    LastPageAd::TryInitFromCache();
}

std::string AndroidDestination(const ApplicationInfo& app) {
    // The referrer is a single query parameter, so the = and & inside its value are written as %3D
    // and %26. A bare & would end it right after utm_source.
    return StoreAddresses::Configured().AndroidAppPage(
        app.bundleId + "&referrer=utm_source%3DJovTargetAd%26utm_medium%3Djov_lastpage%26utm_campaign%3D" +
        Device::Facts().identifier);
}

std::string iOSDestination(const ApplicationInfo& app) {
    const StoreAddresses& stores = StoreAddresses::Configured();
    const std::string page = stores.iOSAppPage(app.trackId);
    // Without a usable bundle id the plain store page serves, as the dynamic link carries that id
    // in its ibi field.
    if (!StorePages::IsBundleId(app.bundleId)) return page;

    // If our own app is unknown, only utm_campaign stays empty.
    const ApplicationInfo* own = ApplicationInfo::GetCurrent();
    return stores.DynamicLink(
        app.trackId,
        fmt::format(
            "/?link={}&ibi={}&isi={}&utm_source=JovTargetAd&utm_medium=jov_lastpage&utm_campaign={}&efr=1",
            page, app.bundleId, app.trackId, own ? own->trackId : ""));
}

}  // namespace

void LastPageAd::Init() {
    const bool lookup_due = Utils::HasTimePassed(updateTargetTimeStampPref, kDaysBetweenLookups, true);
    // The cache is enough when it is recent or the device is offline. If it yields no card,
    // control goes on even to a lookup that is not due: one day after the last stamp, with the
    // file gone, the lookup still starts.
    if ((!lookup_due || !Device::IsOnline()) && TryInitFromCache()) return;
    // Set before the lookup, so that there is a card while the callbacks are pending.
    SetCard(DefaultCard());

    const ApplicationInfo* own = ApplicationInfo::GetCurrent();
    if (!own) return WarnOfFailure("AppStore info of current Application not found");
    if (own->accountId().empty()) return WarnOfFailure("Acount ID for current Application not found");
    AccountInfo(Device::Facts().platform, &OnMostImportantAppLoaded).LoadMostImportantApp(own->accountId());
}

bool LastPageAd::TryInitFromCache() {
    try {
        if (!std::filesystem::exists(CacheFile())) return false;
        const PromoCardContent card = ReadCache();
        // A card without a destination would lead nowhere, so it counts as no cache.
        if (card.destinationURL.empty()) return false;
        SetCard(card);
        AdsManager::Log("Last Page Ad init from cache");
        return true;
    } catch (const std::exception& error) {
        Utils::LogException(error, "Read Last Page Ad Content from Cache");
        return false;
    }
}

void LastPageAd::OnMostImportantAppLoaded(const std::string& appId) {
    // The kind of id depends on the platform: a bundle id on Android, a store id otherwise. It
    // then goes into the matching member of the loader's info.
    const bool usable = IsAndroid() ? StorePages::IsBundleId(appId) : StorePages::IsStoreId(appId);
    if (!usable) return FallBackOnCache("Target Application ID not found");

    const DeviceFacts& device = Device::Facts();
    const auto loader = std::make_shared<ApplicationInfoLoader>(device.platform, &OnApplicationInfoLoaded);
    if (IsAndroid()) {
        loader->info = ApplicationInfo{.bundleId = appId};
        loader->LoadAppInfo(ApplicationInfoLoader::GetAndroidAppInfoURL(appId, device.language));
    } else {
        loader->info = ApplicationInfo{.trackId = appId};
        loader->LoadAppInfo(ApplicationInfoLoader::GetiOSAppInfoURLByStoreId(appId, device.language));
    }
}

void LastPageAd::OnApplicationInfoLoaded(const std::optional<ApplicationInfo>& info) {
    if (!info) return FallBackOnCache("Target Application Info not loaded");
    // Checks the id that the destination is built from: AndroidDestination needs bundleId,
    // iOSDestination trackId.
    if (IsAndroid() && !StorePages::IsBundleId(info->bundleId)) {
        return FallBackOnCache("Target Application bundle ID is empty");
    }
    if (!IsAndroid() && !StorePages::IsStoreId(info->trackId)) {
        return FallBackOnCache("Target Application store ID is empty");
    }

    const PromoCardContent card{info->Name(), StorePages::ShortDescription(info->description),
                                IsAndroid() ? AndroidDestination(*info) : iOSDestination(*info),
                                info->imageURL(), info->iconURL()};
    // Stamped only here, once the details have passed the checks, so a failed lookup does not put
    // off the next one.
    Utils::SetCurrentTimeToPref(updateTargetTimeStampPref);
    SetCard(card);
    WriteCache(card);
}

}  // namespace Jov
