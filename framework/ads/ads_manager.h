#pragma once

#include "framework/ads/ad_types.h"
#include "framework/ads/banner_lifecycle.h"
#include "framework/core/ads_interop.h"

namespace Jov {

// The one way to the advertising SDK. Nothing here throws: a refusal is a log line and a false result.
// Until CreateManager has succeeded, which on a desktop is never, queries give their defaults.
class AdsManager {
public:
    // Start-up hook: creates the manager, on a device after five seconds of game time.
    static void AwakeManager();
    static void CreateManager();
    // The SDK's managers, or none. The promo one serves interstitials while all other ads are off.
    static Advertising::Manager* current();
    static Advertising::Manager* promo();

    static bool IsAdsEnabled();
    static bool IsAdsEnabled(ADS::AdTypeFlags types);
    static bool IsAdsProcessing(ADS::AdKind type);
    // A rewarded ad that is not enabled is always ready: its reward comes for free.
    static bool IsAdReady(ADS::AdKind type);
    static bool IsInterstitialReady() { return IsAdReady(ADS::AdKind::Interstitial); }
    static bool IsRewardedReady() { return IsAdReady(ADS::AdKind::Rewarded); }
    // Both answer for either kind of fullscreen ad.
    static bool IsDisplayedInterstitial();
    static bool IsDisplayedRewardedVideo();
    static std::string GetInfoLastActiveAd(ADS::AdKind type);

    static bool Show(ADS::AdKind type);
    // Unless a fullscreen ad is already up, the closed event follows, on the next frame if nothing shows.
    static void ShowInterstitial();
    static bool ShowRewardedVideoAd();
    // Exactly one of the two handlers runs, never inside the call.
    static void ShowRewardedAd(Action success, Action fail);
    static bool TryShowRewardedVideoAd(Action successful, Action fail, bool successOnDisabled,
                                       bool not_used = false);
    static void ResetLastInterstitialTime();

    static ADS::Core::BaseBannerLifecycle* smallBannerLifecycle();
    static void ShowSmallBanner(ADS::BannerPosition ad_pos);
    static void HideSmallBanner();
    static void RefreshSmallBannerForCurrentScene();
    static void SetBannerPosition(ADS::BannerPosition position);
    static ADS::BannerPosition GetAdPos();
    static ADS::BannerSize GetAdSize();
    static Vec2 GetBannerSizeInPX();
    static bool GetBannerVisible();

    static SafeEvent<bool>& OnAdsEnabled();
    static SafeEvent<ADS::AdTypeFlags>& OnEnabledAdsChanged();
    static SafeEvent<>& OnBannerShown();
    static SafeEvent<>& OnBannerHidden();
    static SafeEvent<>& OnInterstitialShown();
    static SafeEvent<>& OnInterstitialClosed();
    static SafeEvent<>& OnRewardedShown();
    static SafeEvent<>& OnRewardedClosed();
    static SafeEvent<>& OnRewardedComplete();

    static void Log(const std::string& message);  // only in the SDK's debug mode
    static void LogWarning(const std::string& message);
    static void LogError(const std::string& message);

    // Deprecated, kept for older callers. `ignore_delay` and `ad_size` have no effect.
    static bool ShowInterstitial(bool ignore_delay);
    static bool ShowRewardedVideoAd(bool /*ignore_delay*/) { return ShowRewardedVideoAd(); }
    static bool ShowRewardedElseInterAd(Action successful, Action fail, bool successOnDisabled) {
        return TryShowRewardedVideoAd(std::move(successful), std::move(fail), successOnDisabled);
    }
    static void RefreshSmallBanner(ADS::BannerPosition ad_pos, ADS::BannerSize /*ad_size*/) {
        SetBannerPosition(ad_pos);
    }
    static bool IsInterDelayPassed() { return true; }
    static float GetInterDelayLeft() { return 0; }
    static void SetInterDelayDone() {}

    class PauseSceneLoadingToConsent;  // see consent_wait.h

private:
    friend class ADS::Core::BaseBannerLifecycle;
    static void AdoptLifecycle(std::unique_ptr<ADS::Core::BaseBannerLifecycle> lifecycle);
};

// The facade as older games call it. The extra arguments have no effect.
class LegacyAdsManager : public AdsManager {
public:
    using AdsManager::HideSmallBanner;
    using AdsManager::Show;
    using AdsManager::ShowInterstitial;
    using AdsManager::ShowRewardedVideoAd;
    using AdsManager::ShowSmallBanner;

    static bool Show(ADS::AdKind type, const std::string& /*network*/) { return Show(type); }
    static bool IsLegacyAdsEnabled() { return IsAdsEnabled(); }
    static void HideSmallBanner(bool /*not_used_arg*/) { HideSmallBanner(); }
    static void ShowSmallBanner(bool, ADS::BannerPosition ad_pos) { ShowSmallBanner(ad_pos); }
    static bool ShowInterstitial(bool, bool /*ignore_delay*/) { return ShowInterstitial(false); }
    static void ShowFullscreenBanner(bool, bool /*ignore_delay*/) { ShowInterstitial(); }
    static bool ShowRewardedVideoAd(bool, bool /*ignore_delay*/) { return ShowRewardedVideoAd(false); }
};

}  // namespace Jov
