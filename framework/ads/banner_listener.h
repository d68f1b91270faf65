#pragma once

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "framework/ads/ad_types.h"

namespace Jov::ADS::Core {

// Base of components that follow the banner's size and place while they run.
class BannerListener : public Component {
public:
    static Vec2 GetAnchor(BannerPosition position) { return Advertising::AnchorOf(position); }

    void UpdateBannerPanel();
    void Describe(Schema& schema) override;

protected:
    // `sz` is in screen pixels, and zero without a banner.
    virtual void BannerUpdated(Vec2 /*sz*/, Vec2 /*anchor*/) {}
    void OnEnable() override;
};

// Lays the BoxCollider of its object over the banner, so that a near miss touches nothing behind it.
class BannerPannelCollider final : public BannerListener {
public:
    void Describe(Schema& schema) override;

    float margin = 0.2f;  // of the banner's height

private:
    void OnCreate() override;
    void BannerUpdated(Vec2 sz, Vec2 anchor) override;

    Handle<BoxCollider> collider2d;
    Handle<Camera> mainCamera;
};

}  // namespace Jov::ADS::Core
