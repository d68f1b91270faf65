/*
 * Decides on leaving a scene whether a fullscreen ad is started, and answers ShowWithAds or
 * Skipped. The ordinary offer treats its scene list as exclusions and leaves the rest to
 * AdsManager, while the promo offer treats its list as the permitted scenes and does its own
 * checks, flag and event before it calls the promo manager.
 */
#include "framework/ads/interstitial_offers.h"

#include "framework/ads/ads_manager.h"
#include "framework/core/utils.h"
#include "framework/scenes/scene_loader.h"

namespace Jov {

OfferReply ADS::Core::InterstitialAdsBaseOffer::TryShow(const std::string& current_scene,
                                                        const std::string&) {
    // The scene rule comes first, so an excluded scene never reaches AdsManager::Show.
    if (!CanBeShown(current_scene) || !AdsManager::Show(AdKind::Interstitial)) return OfferReply::Skipped;
    OnShow(current_scene);
    return OfferReply::ShowWithAds;
}

bool ADS::Core::InterstitialAdsBaseOffer::CanBeShown(const std::string& current_scene) {
    return current_scene != SceneLoader::zero_scene && !ScenesList().contains(current_scene);
}

OfferReply ADS::PremiumInterAdBaseOffer::TryShow(const std::string& current_scene, const std::string&) {
    if (!CanBeShown(current_scene)) return OfferReply::Skipped;
    Advertising::Manager* promo = AdsManager::promo();
    if (!promo) {
        AdsManager::Log("Show Promo Interstitial failed. Promo Ads Manager bridge not initialized");
        return OfferReply::Skipped;
    }
    if (Core::AdsInterop::isFullscreenAdVisible()) {
        AdsManager::LogWarning("Show Promo Interstitial failed. Fullscreen Ad already visible");
        return OfferReply::Skipped;
    }
    if (!promo->IsReady(AdKind::Interstitial)) return OfferReply::Skipped;

    // The flag goes up before the ad starts, so that while it is up another promo attempt stops at
    // the check above.
    Core::AdsInterop::SetFullscreenAdVisible(true);
    AdsManager::OnInterstitialShown().Invoke();
    AdsManager::Log("Call Show Promo Interstitial");
    promo->Show(AdKind::Interstitial);
    OnShow(current_scene);
    return OfferReply::ShowWithAds;
}

bool ADS::PremiumInterAdBaseOffer::CanBeShown(const std::string& current_scene) {
    // An empty list permits no scene here, whereas in the ordinary offer it excludes none but
    // zero_scene.
    return current_scene != SceneLoader::zero_scene && !Core::AdsInterop::AllowAdditionalAd() &&
           ScenesList().contains(current_scene);
}

SceneManagement::InterstitialAdsOffer::InterstitialAdsOffer() {
    for (Scenes scene : {Scenes::None, Scenes::MainMenu, Scenes::RateMeScene, Scenes::HomeADSBox}) {
        Utils::Add(not_allowed_interstitial, scene);
    }
}

}  // namespace Jov
