#pragma once

#include "framework/scenes/transition_handler.h"

// The four kinds of transition. The scene loader makes them.
namespace Jov::SceneManagement {

// What the kinds that really change the scene share.
class SceneChangingTransition : public TransitionHandler {
public:
    TransitionHandler& AllowSceneActivation(bool allow = true) override;

protected:
    using TransitionHandler::TransitionHandler;

    // Loads the waiting list and the target, or the first scene in its place, and completes. The bar
    // shows `bar_start` plus `bar_share` of the scene's progress.
    Routine LoadTarget(float bar_start, float bar_share);

private:
    bool BeginLoad();

    std::shared_ptr<SceneLoad> operation;
};

class TransitionHandlerMain final : public SceneChangingTransition {
public:
    TransitionHandlerMain(std::string target, float fade_duration)
        : SceneChangingTransition(std::move(target), fade_duration) {}

private:
    void PrepareTransition() override;
    void OnDark() override;
    Routine LoadAction() override;
};

// Unloads the old scene before the offers are asked.
class TransitionViaEmpty final : public SceneChangingTransition {
public:
    TransitionViaEmpty(std::string target, float fade_duration)
        : SceneChangingTransition(std::move(target), fade_duration) {}

private:
    void PrepareTransition() override;
    void OnDark() override;
    Routine LoadAction() override;
    Routine LoadEmptyScene();
};

// What the kinds that fade to black and back in the same scene share.
class SimulatedTransition : public TransitionHandler {
protected:
    SimulatedTransition(std::string target, Action on_screen_changed, float fade_duration);

    void PrepareTransition() override;
    Routine WaitUntilReady();
    void CompleteAndCallBack();

private:
    Action screen_changed;
};

class SimulationTransitionHandler final : public SimulatedTransition {
public:
    SimulationTransitionHandler(Action screen_changed, Action show_ads, float fade_duration);

private:
    void OnDark() override;
    Routine LoadAction() override;

    Action show_ads;
};

// An offer's scene runs on top of the current one, with this transition installed until it completes.
class SimulationTransitionOffersHandler final : public SimulatedTransition {
public:
    SimulationTransitionOffersHandler(const std::string& name, Action screen_changed, float fade_duration)
        : SimulatedTransition(name, std::move(screen_changed), fade_duration), transition_name(name) {}

    void CompleteOffer(ISceneOffer& sceneOffer) override;

private:
    void OnDark() override;
    Routine LoadAction() override;
    Routine LoadOfferScene();

    std::string transition_name;
};

}  // namespace Jov::SceneManagement
