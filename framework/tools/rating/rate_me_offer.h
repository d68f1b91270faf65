#pragma once

#include "framework/scenes/scene_offers.h"

namespace RateMePlugin {

// Leads a transition to the rating dialog while one is due, and resumes it when the dialog closes.
class RataMeBaseOffer : public Jov::SceneManagement::SceneOfferBase {
public:
    int priority() const override { return 50; }  // ahead of the interstitials
    bool IsEmpty() override;
    bool CanBeShown(const std::string& current_scene) override;
    Jov::OfferReply OnShow(const std::string& current_scene) override;

protected:
    // Obsolete hooks.
    virtual bool ExtraConditions(const std::string& /*current_scene*/, const std::string& /*target_scene*/) {
        return true;
    }
    virtual void OnShowDialog(const std::string& /*current_scene*/, const std::string& /*target_scene*/) {}
    virtual bool IsCanBeShown(const std::string& /*current_scene*/) { return true; }

private:
    void OnCloseDialog(bool positive);
};

class RateMeOffer final : public RataMeBaseOffer {
public:
    RateMeOffer();

    Jov::SceneSet ScenesList() const override { return rate_me_after_end; }
    std::string OfferScene() const override;

private:
    Jov::SceneSet rate_me_after_end;
};

}  // namespace RateMePlugin
