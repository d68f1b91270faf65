#include "framework/core/ads_interop.h"

#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "framework/core/next_frame_call.h"

namespace Jov::ADS::Core::AdsInterop {
namespace {

constexpr const char* kEnabledAdsKey = "typesadsavailable";

struct State {
    State() { enabled = Allowed(Stored()); }

    AdTypeFlags Allowed(AdTypeFlags wanted) const { return minimum | (supported & wanted); }
    AdTypeFlags Stored() const {
        if (Preferences::Has(kEnabledAdsKey)) return AdTypeFlags{Preferences::GetInt(kEnabledAdsKey)};
        return enabled == AdTypeFlags::None ? supported : enabled;
    }

    AdTypeFlags supported = AdTypeFlags::Everything;
    AdTypeFlags minimum = AdTypeFlags::None;
    AdTypeFlags enabled = AdTypeFlags::None;
    bool mute_sounds = false;
    bool fullscreen_ad_visible = false;
    SafeEvent<AdTypeFlags> enabledAdsChange;
    SafeEvent<bool> mutedSoundsChange;
    SafeEvent<bool> fullscreenAdVisibilityChanged;
};

State& Hub() {
    static State state;
    return state;
}

}  // namespace

AdTypeFlags InitAndGetAd(AdTypeFlags supportedAds, AdTypeFlags minimumAds) {
    State& hub = Hub();
    hub.supported = supportedAds;
    hub.minimum = minimumAds;
    const AdTypeFlags enabled = hub.Allowed(hub.Stored());
    if (hub.enabled == AdTypeFlags::None) {
        hub.enabled = enabled;
    } else {
        SetEnabledAds(enabled);
    }
    return enabled;
}

AdTypeFlags supportedAds() {
    return Hub().supported;
}

AdTypeFlags minimumAds() {
    return Hub().minimum;
}

AdTypeFlags enabledAds() {
    return Hub().enabled;
}

void SetEnabledAds(AdTypeFlags value) {
    value = Hub().Allowed(value);
    if (value == Hub().enabled) return;
    Preferences::SetInt(kEnabledAdsKey, static_cast<int>(value));
    NextFrameCall::SavePrefs();
    Hub().enabled = value;
    Hub().enabledAdsChange.Invoke(value);
}

bool AllowAdditionalAd() {
    return HasFlag(enabledAds(), AdTypeFlags::Interstitial) && Device::IsMobile();
}

void SetMuteSounds(bool mute) {
    if (std::exchange(Hub().mute_sounds, mute) != mute) Hub().mutedSoundsChange.Invoke(mute);
}

bool isFullscreenAdVisible() {
    return Hub().fullscreen_ad_visible;
}

void SetFullscreenAdVisible(bool visible) {
    Hub().fullscreen_ad_visible = visible;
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
