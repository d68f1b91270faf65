#pragma once

#include "engine/scene/stage.h"
#include "framework/scenes/contracts.h"

namespace Jov::SceneManagement {

// One scene switch: fade to dark, ask the offers, load, fade back. It is used once. The setters are
// for the frame of the switch:
//
//     SceneLoader::SwitchToScene(Scenes::Road)->FadeInDuration(2).VisibleLoading(false);
class TransitionHandler : public Tracked, public std::enable_shared_from_this<TransitionHandler> {
public:
    // "In" is the fade to dark, "out" the fade back. Negative: the settings' duration.
    TransitionHandler& FadeInDuration(float in_fade);
    TransitionHandler& FadeOutDuration(float out_fade);
    TransitionHandler& VisibleLoading(bool visible);
    TransitionHandler& HandleILoadable(bool handle_all_resources);
    TransitionHandler& FadeColor(Color color);
    TransitionHandler& AllowScreenObscuredEvent(bool allow);
    // While refused, the transition stays dark with its scene loaded.
    virtual TransitionHandler& AllowSceneActivation(bool allow = true);
    bool IsSceneActivationAllowed() const { return allow_done_transition; }

    // Ends the running transition and clears the screen at once.
    static void Stop();

    // For the loader: a valid handler queues its own start.
    bool IsValid();
    virtual void CompleteOffer(ISceneOffer& /*sceneOffer*/) {}

    std::string target_scene;

protected:
    TransitionHandler(std::string target, float fade_duration);

    virtual void PrepareTransition() = 0;
    virtual void OnDark() = 0;
    virtual Routine LoadAction() = 0;
    virtual void Complete();

    void FadeToDark();
    // `step` is skipped if the transition is stopped first.
    void FadeToDark(std::function<void()> step);
    void ScreenObscured();
    // Loading goes on by itself: at once, or when the offer's advertisement has gone.
    OfferReply CheckAllOffers(const std::string& current_scene);
    void ContinueAfter(OfferReply reply);
    void WaitForAdToEnd();
    void ContinueLoad();
    // Runs `steps` as the loading routine, which keeps this handler alive and which Stop ends.
    void StartSteps(Routine steps);
    void ShowLoadingUI() const;
    Routine LoadWaitingResources() const;

    float fade_out_duration;
    float fade_in_duration;
    bool visible_loading_ui = true;
    bool handle_loadables = true;
    bool allow_screen_obscured_event = true;
    Color fade_color = Color::Clear();  // the fade screen's own
    bool allow_done_transition = true;
    bool load_started = false;
    bool stopped = false;

private:
    enum class LoadState { loadStateAwake, loadStateWaitOfPrepare, loadStatePrepare };

    void NextFrameInit();
    void ContinueLoadAfterAdsOfferDone(bool adsVisible);

    LoadState loadState = LoadState::loadStateAwake;
    RoutineHandle loadAction;
};

using Transition = std::shared_ptr<TransitionHandler>;

}  // namespace Jov::SceneManagement
