#pragma once

#include "framework/core/safe_event.h"

namespace Jov::ADS {

NAMED_ENUM(AdTypeFlags, None = 0, Small = 1, Interstitial = 2, Rewarded = 4, Native = 8, Everything = 15);

constexpr AdTypeFlags operator|(AdTypeFlags a, AdTypeFlags b) {
    return static_cast<AdTypeFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr AdTypeFlags operator&(AdTypeFlags a, AdTypeFlags b) {
    return static_cast<AdTypeFlags>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr AdTypeFlags operator~(AdTypeFlags flags) {
    return static_cast<AdTypeFlags>(~static_cast<int>(flags)) & AdTypeFlags::Everything;
}
constexpr bool HasFlag(AdTypeFlags flags, AdTypeFlags wanted) {
    return (flags & wanted) == wanted;
}

// What the rest of the framework must know of advertising, so that it needs none of that code.
namespace Core::AdsInterop {

AdTypeFlags InitAndGetAd(AdTypeFlags supportedAds, AdTypeFlags minimumAds);
AdTypeFlags supportedAds();
AdTypeFlags minimumAds();

// Remembered between runs. Always the minimum, and beyond it only what is supported.
AdTypeFlags enabledAds();
void SetEnabledAds(AdTypeFlags value);
bool AllowAdditionalAd();

void SetMuteSounds(bool mute);

bool isFullscreenAdVisible();
// Raises its event even when nothing changes: a repeated false releases a waiting transition.
void SetFullscreenAdVisible(bool visible);

SafeEvent<AdTypeFlags>& OnEnabledAdsChanged();
SafeEvent<bool>& OnMuteSoundsChanged();
SafeEvent<bool>& OnFullscreenAdVisibilityChanged();

}  // namespace Core::AdsInterop
}  // namespace Jov::ADS
