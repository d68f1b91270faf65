#pragma once

#include "framework/scenes/contracts.h"

// Interstitials between scenes. They keep no interval: spacing them is the SDK's business.
namespace Jov::ADS::Core {

// Shows an interstitial on leaving any scene but those of `ScenesList`.
class InterstitialAdsBaseOffer : public ISceneOffer {
public:
    bool IsEmpty() override { return false; }
    bool IsValid() override { return true; }
    int priority() const override { return -300; }
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
    std::string OfferScene() const override { return {}; }

    virtual bool CanBeShown(const std::string& current_scene);
    virtual bool IsForceShow(const std::string& /*current_scene*/) { return false; }  // deprecated
    virtual void OnShow(const std::string& /*current_scene*/) {}  // after the ad has been started
};

}  // namespace Jov::ADS::Core

namespace Jov::ADS {

// While ordinary ads are off, shows the promo manager's interstitial on leaving a scene of `ScenesList`.
class PremiumInterAdBaseOffer : public ISceneOffer {
public:
    bool IsEmpty() override { return ScenesList().empty(); }
    bool IsValid() override { return true; }
    int priority() const override { return -290; }
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
    std::string OfferScene() const override { return {}; }

    virtual bool CanBeShown(const std::string& current_scene);
    virtual void OnShow(const std::string& /*current_scene*/) {}
};

}  // namespace Jov::ADS

namespace Jov::SceneManagement {

// This game's offer.
class InterstitialAdsOffer final : public ADS::Core::InterstitialAdsBaseOffer {
public:
    InterstitialAdsOffer();

    SceneSet ScenesList() const override { return not_allowed_interstitial; }

private:
    SceneSet not_allowed_interstitial;
};

}  // namespace Jov::SceneManagement
