// Where the game's scene loader meets the ads facade.
#include "framework/ads/ads_manager.h"
#include "framework/ads/banner_lifecycle.h"
#include "framework/scenes/scene_loader.h"

namespace Jov {

// Passing an Action as the second argument selects the base's overload, so this doesn't call
// itself. Without show_ads the step is an empty Action.
SceneLoader::Transition SceneLoader::SimulateTransition(Action on_screen_obscured, bool show_ads,
                                                        float override_duration) {
    const Action ad_step = show_ads ? Action(kNoOwner, [] { AdsManager::ShowInterstitial(); }) : Action();
    return SimulateTransition(std::move(on_screen_obscured), ad_step, override_duration);
}

// The request is dropped, not kept for later, when there is no small banner lifecycle.
void SceneLoader::OverrideBannerSettings(std::optional<bool> visible, ADS::BannerPosition pos) {
    if (auto* lifecycle = AdsManager::smallBannerLifecycle()) lifecycle->OverrideSettings(visible, pos);
}

}  // namespace Jov
