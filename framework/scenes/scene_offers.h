#pragma once

#include "framework/scenes/contracts.h"

namespace Jov::SceneManagement {

// An offer that leads a transition to a scene of its own. The subclass calls OnComplete when that
// scene is finished, and the switch that was set aside goes on.
class SceneOfferBase : public ISceneOffer, public Tracked {
public:
    static constexpr float default_interval = 65;

    // Subclasses give `priority`, `OfferScene` and `ScenesList`: the scenes after which they may act.
    bool IsValid() override { return true; }
    bool IsEmpty() override;
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) final;

    virtual bool CanBeShown(const std::string& current_scene);
    // The seconds of game time between a completion and the next show.
    virtual float Interval(const std::string& /*current_scene*/) { return default_interval; }
    virtual OfferReply OnShow(const std::string& /*current_scene*/) { return OfferReply::ShownNoAds; }
    virtual void OnComplete();
    virtual OfferReply OnClose() { return OfferReply::Skipped; }

    bool IsDelayShowPassed(const std::string& current_scene);
    static bool IsInvalidScenesList(const SceneSet& scenes) { return scenes.empty(); }
    bool IsInvalidOfferScene(const std::string& scene_name) const;
    bool SceneExistInBuild(const std::string& scene_name) const;
    static std::string target_scene();

protected:
    float last_show_time = std::numeric_limits<float>::lowest();
    bool allowOnSameScene = false;
};

namespace SceneOfferExtension {

// Hands back to the running transition, or else switches to the scene that was set aside.
void CompleteOffer(ISceneOffer& offer);

}  // namespace SceneOfferExtension

// Keeps the screen awake during the scenes of its `ScenesList`. It never stops other offers.
class SleeplessSceneBaseOffer : public ISceneOffer {
public:
    static void SetSleepTimeout(bool neverSleep);

    // True keeps the screen awake for the whole run.
    virtual bool IsNeverSleepScreen() { return false; }
    virtual bool IsNotSleep(const std::string& target_scene) { return ScenesList().contains(target_scene); }

    bool IsEmpty() override;
    bool IsValid() override;
    int priority() const override { return 80; }
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
    std::string OfferScene() const override { return {}; }
};

// This game lists no scene, so the loader drops the offer.
class SleeplessSceneOffer final : public SleeplessSceneBaseOffer {
public:
    SceneSet ScenesList() const override { return slepless_scenes; }

    SceneSet slepless_scenes;
};

}  // namespace Jov::SceneManagement
