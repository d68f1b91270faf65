/*
 * Decides when and where the small banner is wanted and passes that on to the SDK's manager. Show
 * and Hide record the wish and add or remove the lifecycle as a view in OrderedViewsManager, whose
 * answer comes back through OnVisibilityChanged and ends in InternalShow or InternalHide.
 * RefreshForCurrentScene does this for the active scene, letting one-time overrides win over the
 * scene rules. Only the lifecycle linked last passes IsInternalEnabled.
 */
#include "framework/ads/banner_lifecycle.h"

#include <limits>

#include "engine/scene/stage.h"
#include "framework/ads/ads_manager.h"
#include "framework/core/next_frame_call.h"
#include "framework/core/settings.h"
#include "framework/core/utils.h"
#include "framework/scenes/scene_loader.h"

namespace Jov::ADS::Core {

void BaseBannerLifecycle::Link(std::unique_ptr<BaseBannerLifecycle> lifecycle) {
    BaseBannerLifecycle* linked = lifecycle.get();
    // Looked up before AdoptLifecycle overwrites the pointer; otherwise the old lifecycle would go
    // on hiding the banner on fades.
    if (auto* replaced = AdsManager::smallBannerLifecycle()) ServiceFade::RemoveReceiver(replaced);
    AdsManager::AdoptLifecycle(std::move(lifecycle));
    ServiceFade::AddReceiver(linked);
    linked->Tell("with system linked");
    NextFrameCall::Add({linked, &BaseBannerLifecycle::RefreshForCurrentScene});
}

void BaseBannerLifecycle::OverrideSettings(std::optional<bool> visible, BannerPosition pos) {
    // 1 forces the banner on, -1 forces it off and 0 leaves it to the scene.
    allow_next_show = visible ? (*visible ? 1 : -1) : 0;
    next_show_pos = pos;
    Tell(fmt::format("Set Behaviour overrides to Visible {} pos: {}",
                     visible ? (*visible ? "True" : "False") : "undefined", NameOf(pos)));
}

void BaseBannerLifecycle::ResetOverride() {
    allow_next_show = 0;
    next_show_pos = BannerPosition::Undefined;
    Tell("Reset behaviour overrides");
}

void BaseBannerLifecycle::RefreshForCurrentScene() {
    if (Advertising::PlacedBanner::IsPresent()) {
        return Tell("Refresh for the scene is not supported with a banner placed in it");
    }
    // Leaves before ResetOverride, so an override waits for a refresh that gets further.
    if (!IsInternalEnabled()) return;
    if (!Utils::isEditor() && !Device::IsMobile()) {
        return Tell("Hidden because current runtime platform not supported!");
    }

    const std::string scene = Stage::ActiveSceneName();
    if (!IsVisible(scene)) {
        ResetOverride();
        return Hide();
    }
    const BannerPosition position = GetPosition(scene);
    Tell("Visible on Scene " + scene + " with position " + NameOf(position));
    // Only after GetPosition has read it: the reset wipes next_show_pos too.
    ResetOverride();
    AdsManager::SetBannerPosition(position);
    Show();
}

void BaseBannerLifecycle::Show() {
    should_visible = true;
    if (IsInternalEnabled()) {
        OrderedViewsManager::AddView(this, GetVisibleOrder());
    } else {
        Tell("Hidden because internal manager is disabled!");
    }
}

void BaseBannerLifecycle::Hide() {
    Tell("Hidden by API");
    // Cleared before RemoveView, so that a visibility call it may cause is ignored by
    // OnVisibilityChanged; InternalHide then does the hiding.
    visible_now = false;
    should_visible = false;
    OrderedViewsManager::RemoveView(this);
    InternalHide();
}

bool BaseBannerLifecycle::IsVisible(const std::string& scene_name) const {
    if (allow_next_show > 0) return true;
    if (allow_next_show < 0) {
        Tell("Hidden because the behavior is overridden for the current one shown!");
        return false;
    }
    // An override has been dealt with above, so it can show the banner even in zero_scene.
    if (scene_name != SceneLoader::zero_scene && IsVisibleOnScene(scene_name)) return true;
    Tell("Hidden because Scene " + scene_name + " in black list!");
    return false;
}

BannerPosition BaseBannerLifecycle::GetPosition(const std::optional<std::string>& scene_name) const {
    if (next_show_pos != BannerPosition::Undefined) return next_show_pos;
    return scene_name ? GetPositionOnScene(*scene_name) : AdsManager::GetAdPos();
}

void BaseBannerLifecycle::OnScreenBeganToGetDark() {
    if (Advertising::PlacedBanner::IsPresent()) {
        Tell("Hiding on fade is not supported with a banner placed in the scene");
    } else {
        Hide();
    }
}

// should_visible is the wish, visible_now the state. A view of higher order clears only
// visible_now, so when it goes, the call with true finds the wish still standing and shows the
// banner again.
void BaseBannerLifecycle::OnVisibilityChanged(bool visible) {
    if (!should_visible || visible == visible_now) return;
    visible_now = visible;
    if (visible) {
        InternalShow();
    } else {
        Tell("Hidden because found view with higher order!");
        InternalHide();
    }
}

int BaseBannerLifecycle::GetVisibleOrder() const {
    // The lowest order there is, so a view with any larger order outranks the banner.
    return std::numeric_limits<int>::min();
}

BannerPosition BaseBannerLifecycle::GetPositionOnScene(const std::string&) const {
    return BannerPosition::BottomCenter;
}

void BaseBannerLifecycle::Tell(const std::string& news) const {
    AdsManager::Log(Log::ShortTypeName(typeid(*this)) + " " + news);
}

void SmallBannerAdLifecycle::InternalShow() {
    if (auto* manager = AdsManager::current()) {
        manager->Show(AdKind::Banner);
    } else {
        // visible_now is already set by then, so CatchUpWithBanner can repeat the show once a
        // manager exists.
        AdsManager::Log("Show banner failed: Internal manager not initialzied");
    }
}

void SmallBannerAdLifecycle::InternalHide() {
    if (auto* manager = AdsManager::current()) manager->HideBanner();
}

bool SmallBannerAdLifecycle::IsInternalEnabled() const {
    const BaseBannerLifecycle* current = AdsManager::smallBannerLifecycle();
    if (!current) AdsManager::Log("Show banner failed: Banner Lifecycle not found");
    // A replaced lifecycle may still have its refresh queued; it must not touch the banner that
    // its successor controls.
    if (current != this) return false;
    if (AdsManager::IsAdsEnabled(AdTypeFlags::Small)) return true;
    AdsManager::Log("Show banner failed: Banner manager is disabled");
    return false;
}

}  // namespace Jov::ADS::Core

namespace Jov::ADS {

// Replaces the plain lifecycle that Ads() creates on first use.
void SmallBannerLifecycle::StaticAwake() {
    AwakeStatic::Done();
    Create<SmallBannerLifecycle>();
}

// The tyre service shows the banner itself, so its position here counts only under an override.
SmallBannerLifecycle::SmallBannerLifecycle()
    : position_override_scenes{{NameOf(Scenes::MainMenu), BannerPosition::BottomLeft},
                               {NameOf(Scenes::TireService), BannerPosition::BottomRight}} {
    for (Scenes scene :
         {Scenes::RateMeScene, Scenes::HomeADSBox, Scenes::Hangar, Scenes::Workshop, Scenes::Refill,
          Scenes::WashCar, Scenes::Painting, Scenes::Road, Scenes::RepairCar, Scenes::TireService}) {
        Utils::Add(not_allowed_scenes, scene);
    }
}

// Scenes are allowed unless listed, so a new one gets the banner by default.
bool SmallBannerLifecycle::IsVisibleOnScene(const std::string& scene_name) const {
    return !not_allowed_scenes.contains(scene_name);
}

// With an override that is visible but has no position, TireService gives BottomRight; an unlisted
// scene gives BottomCenter.
BannerPosition SmallBannerLifecycle::GetPositionOnScene(const std::string& scene_name) const {
    const auto found = position_override_scenes.find(scene_name);
    return found == position_override_scenes.end() ? BannerPosition::BottomCenter : found->second;
}

}  // namespace Jov::ADS
