/*
 * Ties the ads code to the rest of the framework: it registers the banner components by name, adds
 * the start-up hooks, marks this game's interstitial offer and fills the scene hooks, through
 * which an interstitial can be shown or the banner overridden without naming the ads classes.
 */
#include "framework/ads/register.h"

#include "framework/ads/ads_manager.h"
#include "framework/ads/banner_lifecycle.h"
#include "framework/ads/banner_listener.h"
#include "framework/ads/interstitial_offers.h"
#include "framework/core/settings.h"
#include "framework/scenes/hooks.h"

namespace Jov {
namespace {

// Without a lifecycle the request is dropped, not kept for later.
void OverrideBanner(std::optional<bool> visible, ADS::BannerPosition pos) {
    if (auto* lifecycle = AdsManager::smallBannerLifecycle()) lifecycle->OverrideSettings(visible, pos);
}

}  // namespace

void RegisterAds() {
    Registry::AddComponent<ADS::Core::BannerListener>("BannerListener");
    Registry::AddComponent<ADS::Core::BannerPannelCollider>("BannerPannelCollider");
    AwakeStatic::AddHook<&AdsManager::AwakeManager>();
    AwakeStatic::AddHook<&ADS::SmallBannerLifecycle::StaticAwake>();
    SceneManagement::InitializeSceneOfferAttribute::Mark<SceneManagement::InterstitialAdsOffer>();
    ScenesHooks::show_interstitial = [] { AdsManager::ShowInterstitial(); };
    ScenesHooks::override_banner = &OverrideBanner;
}

}  // namespace Jov
