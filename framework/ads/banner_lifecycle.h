#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <typeinfo>

#include "framework/ads/ad_types.h"
#include "framework/core/ordered_views.h"
#include "framework/core/service_fade.h"

namespace Jov::ADS::Core {

// Decides whether the small banner is on screen, and where: it leaves when a fade begins, returns if the
// new scene allows it, and gives way to every overlay view and fullscreen ad.
class BaseBannerLifecycle : public Tracked, public IFadeCallbackReceiver, public IOrderedView {
public:
    // The new lifecycle replaces the ads manager's. All of them last for the run.
    template <class T>
    static T& Create() {
        auto lifecycle = std::make_unique<T>();
        T& created = *lifecycle;
        Link(std::move(lifecycle));
        return created;
    }

    // For the next refresh only. Without a value, or with Undefined, the scene's own rule holds.
    void OverrideSettings(std::optional<bool> visible, BannerPosition pos);
    void OverrideSettings(std::optional<bool>, BannerPosition, BannerSize) {}  // deprecated
    void ResetOverride();

    void RefreshForCurrentScene();
    void Show();
    void Hide();

    bool IsVisible() const { return visible_now; }
    bool ShouldVisible() const { return should_visible; }
    // What the next refresh would decide there.
    bool IsVisible(const std::string& scene_name) const;
    // Without a scene: where the banner is now.
    BannerPosition GetPosition(const std::optional<std::string>& scene_name = {}) const;

    void OnScreenBeganToGetDark() override;
    void OnScreenBecameFullyVisible() override { RefreshForCurrentScene(); }
    void OnVisibilityChanged(bool visible) override;
    // Lifecycles of one class are equal.
    bool Equals(const IFadeCallbackReceiver& other) const override { return typeid(*this) == typeid(other); }
    bool Equals(const IOrderedView& other) const override { return typeid(*this) == typeid(other); }
    std::size_t GetHashCode() const { return typeid(*this).hash_code(); }

    virtual void InternalShow() = 0;
    virtual void InternalHide() = 0;
    virtual bool IsInternalEnabled() const = 0;
    virtual bool IsVisibleOnScene(const std::string& scene_name) const = 0;
    virtual int GetVisibleOrder() const;
    virtual BannerPosition GetPositionOnScene(const std::string& scene_name) const;

private:
    static void Link(std::unique_ptr<BaseBannerLifecycle> lifecycle);
    void Tell(const std::string& news) const;

    int allow_next_show = 0;  // for the next refresh: 1 show, -1 hide, 0 the scene's rule
    BannerPosition next_show_pos = BannerPosition::Undefined;
    bool visible_now = false;
    bool should_visible = false;  // wanted, though perhaps covered
};

// Drives the main manager's banner, on every scene.
class SmallBannerAdLifecycle : public BaseBannerLifecycle {
public:
    void InternalShow() override;
    void InternalHide() override;
    bool IsInternalEnabled() const override;
    bool IsVisibleOnScene(const std::string&) const override { return true; }
};

}  // namespace Jov::ADS::Core

namespace Jov::ADS {

// This game's rules for the banner.
class SmallBannerLifecycle final : public Core::SmallBannerAdLifecycle {
public:
    static void StaticAwake();  // start-up hook

    SmallBannerLifecycle();

    bool IsVisibleOnScene(const std::string& scene_name) const override;
    BannerPosition GetPositionOnScene(const std::string& scene_name) const override;

private:
    std::set<std::string> not_allowed_scenes;
    std::map<std::string, BannerPosition> position_override_scenes;
};

}  // namespace Jov::ADS
