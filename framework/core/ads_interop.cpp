/*
 * Holds the advertising state that other code reads, in one State built on first use. Enabled ad
 * types pass through Allowed before they are stored, and the setters update the state before they
 * raise an event, so listeners that read it back see the new value.
 */
#include "framework/core/ads_interop.h"

#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "framework/core/next_frame_call.h"

namespace Jov::ADS::Core::AdsInterop {
namespace {

constexpr const char* kEnabledAdsKey = "typesadsavailable";

struct State {
    // Runs after the field initialisers, so at this point everything is supported and the minimum
    // is nothing; a missing preference therefore gives all types.
    State() { enabledAdsFlags = Allowed(Stored()); }

    // With minimum 1, supported 7 and wanted 10, the supported part of the wish is 2, and the
    // minimum makes it 3.
    AdTypeFlags Allowed(AdTypeFlags wanted) const { return minimumAds | (supportedAds & wanted); }
    AdTypeFlags Stored() const {
        if (Preferences::Has(kEnabledAdsKey)) return AdTypeFlags{Preferences::GetInt(kEnabledAdsKey)};
        return enabledAdsFlags == AdTypeFlags::None ? supportedAds : enabledAdsFlags;
    }

    AdTypeFlags supportedAds = AdTypeFlags::Everything;
    AdTypeFlags minimumAds = AdTypeFlags::None;
    AdTypeFlags enabledAdsFlags = AdTypeFlags::None;
    bool muteSoundsField = false;
    bool fullscreenAdVisibleField = false;
    SafeEvent<AdTypeFlags> enabledAdsChange;
    SafeEvent<bool> mutedSoundsChange;
    SafeEvent<bool> fullscreenAdVisibilityChanged;
};

State& Hub() {
    static State state;
    return state;
}

}  // namespace

// The limits must be set before Stored and Allowed use them. If no type was enabled so far, the
// result is taken over without saving or an event; otherwise SetEnabledAds does both, provided the
// value differs.
AdTypeFlags InitAndGetAd(AdTypeFlags supportedAds, AdTypeFlags minimumAds) {
    State& hub = Hub();
    hub.supportedAds = supportedAds;
    hub.minimumAds = minimumAds;
    const AdTypeFlags enabled = hub.Allowed(hub.Stored());
    if (hub.enabledAdsFlags == AdTypeFlags::None) {
        hub.enabledAdsFlags = enabled;
    } else {
        SetEnabledAds(enabled);
    }
    return enabled;
}

AdTypeFlags supportedAds() {
    return Hub().supportedAds;
}

AdTypeFlags minimumAds() {
    return Hub().minimumAds;
}

AdTypeFlags enabledAds() {
    return Hub().enabledAdsFlags;
}

void SetEnabledAds(AdTypeFlags value) {
    value = Hub().Allowed(value);
    // Compared after limiting, so a request that the limits turn back into the current value
    // neither writes nor notifies.
    if (value == Hub().enabledAdsFlags) return;
    Preferences::SetInt(kEnabledAdsKey, static_cast<int>(value));
    NextFrameCall::SavePrefs();
    Hub().enabledAdsFlags = value;
    Hub().enabledAdsChange.Invoke(value);
}

bool AllowAdditionalAd() {
    return HasFlag(enabledAds(), AdTypeFlags::Interstitial) && Device::IsMobile();
}

void SetMuteSounds(bool mute) {
    if (std::exchange(Hub().muteSoundsField, mute) != mute) Hub().mutedSoundsChange.Invoke(mute);
}

bool isFullscreenAdVisible() {
    return Hub().fullscreenAdVisibleField;
}

void SetFullscreenAdVisible(bool visible) {
    Hub().fullscreenAdVisibleField = visible;
    Hub().fullscreenAdVisibilityChanged.Invoke(visible);
}

SafeEvent<AdTypeFlags>& OnEnabledAdsChanged() {
    return Hub().enabledAdsChange;
}

SafeEvent<bool>& OnMuteSoundsChanged() {
    return Hub().mutedSoundsChange;
}

SafeEvent<bool>& OnFullscreenAdVisibilityChanged() {
    return Hub().fullscreenAdVisibilityChanged;
}

}  // namespace Jov::ADS::Core::AdsInterop
