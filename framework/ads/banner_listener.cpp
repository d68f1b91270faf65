/*
 * Keeps components in step with the banner by asking AdsManager for its size and place on
 * enabling, and again on its hidden, shown and ads-enabled events. The answer goes to the virtual
 * BannerUpdated, which the collider overrides to turn screen pixels into a box in world units.
 */
#include "framework/ads/banner_listener.h"

#include "engine/render/screen.h"
#include "framework/ads/ads_manager.h"
#include "framework/ui/screen_fitting.h"

namespace Jov::ADS::Core {

void BannerListener::UpdateBannerPanel() {
    if (AdsManager::GetBannerVisible()) {
        BannerUpdated(AdsManager::GetBannerSizeInPX(), GetAnchor(AdsManager::GetAdPos()));
    } else {
        BannerUpdated({0, 0}, GetAnchor(BannerPosition::BottomCenter));
    }
}

void BannerListener::Describe(Schema& schema) {
    schema.Operation("UpdateBannerPanel", this, &BannerListener::UpdateBannerPanel);
}

void BannerListener::OnEnable() {
    UpdateBannerPanel();
    Listen(AdsManager::OnBannerHidden(), {this, &BannerListener::UpdateBannerPanel});
    Listen(AdsManager::OnBannerShown(), {this, &BannerListener::UpdateBannerPanel});
    Listen(AdsManager::OnAdsEnabled(), {this, &BannerListener::UpdateBannerPanel});
}

void BannerPannelCollider::Describe(Schema& schema) {
    BannerListener::Describe(schema);
    schema.Optional("margin", margin);
}

void BannerPannelCollider::OnCreate() {
    collider2d = Owner().Get<BoxCollider>();
    mainCamera = GetScreen::FindCamera();
}

void BannerPannelCollider::BannerUpdated(Vec2 sz, Vec2 anchor) {
    if (!collider2d) return;
    Vec2 size(0), edge(0);
    if (mainCamera) {
        // Subtracting the world point of the screen's origin leaves a pure extent, free of the
        // camera's position.
        size = mainCamera->ScreenToWorld(sz) - mainCamera->ScreenToWorld({0, 0});
        edge = mainCamera->ScreenToWorld(anchor * Screen::Size());
    }
    collider2d->SetSize(size + margin * size.y);
    // Moves the box inward from the anchored edge: anchor (0.5, 0) gives (0, size.y / 2), and y =
    // 1 gives -size.y / 2. The margin is left out here, so it spreads equally to opposite sides of
    // the banner.
    collider2d->offset = size / 2.0f * (1.0f - 2.0f * anchor);
    Owner().SetPosition(Vec3(edge, 0));
}

}  // namespace Jov::ADS::Core
