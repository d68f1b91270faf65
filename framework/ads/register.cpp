#include "framework/ads/register.h"

#include "framework/ads/ads_manager.h"
#include "framework/ads/banner_listener.h"
#include "framework/ads/interstitial_offers.h"
#include "framework/core/settings.h"

namespace Jov {

void RegisterAds() {
    Registry::AddComponent<ADS::Core::BannerListener>("BannerListener");
    Registry::AddComponent<ADS::Core::BannerPannelCollider>("BannerPannelCollider");
    AwakeStatic::AddHook<&AdsManager::AwakeManager>();
    AwakeStatic::AddHook<&ADS::SmallBannerLifecycle::StaticAwake>();
    SceneManagement::InitializeSceneOfferAttribute::Mark<SceneManagement::InterstitialAdsOffer>();
}

}  // namespace Jov
