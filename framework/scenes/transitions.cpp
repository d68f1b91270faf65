/*
 * Carries each kind of transition from the dark screen to its completion. PrepareTransition starts
 * the fade, OnDark leads to the offers or the advertisement, and LoadAction does the remaining
 * work as a coroutine that looks again each frame. Two kinds load another scene through
 * LoadTarget; the two simulated ones keep the current scene and run a callback after Complete. In
 * both groups allow_done_transition can hold the transition back shortly before it completes.
 */
#include "framework/scenes/transitions.h"

#include "framework/core/ads_interop.h"
#include "framework/core/analytics_manager.h"
#include "framework/core/service_fade.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/ui/warning_panel.h"

namespace Jov::SceneManagement {
namespace {

using Loader = SceneLoaderBase;

constexpr float kFirstProgress = 0.01f;

}  // namespace

TransitionHandler& SceneChangingTransition::AllowSceneActivation(bool allow) {
    // Before BeginLoad there is no operation to tell. A refusal made that early reaches the load
    // when BeginLoad copies allow_done_transition into it.
    if (operation && !stopped) operation->allow_activation = allow;
    return TransitionHandler::AllowSceneActivation(allow);
}

bool SceneChangingTransition::BeginLoad() {
    Loader::LogMessage("Load target scene: " + target_scene);
    operation = Stage::Load(target_scene);
    // The fallback overwrites target_scene because LoadTarget later waits for the scene of that
    // name to become active. If the first scene itself failed, it is not tried twice.
    if (!operation && target_scene != Loader::first_scene()) {
        target_scene = Loader::first_scene();
        operation = Stage::Load(target_scene);
    }
    if (!operation) {
        Loader::LogMessage("First scene " + Log::Shortened(target_scene) + " are not found.", true);
        WarningPanel::ShowNoConnection(true, true);
        // False makes LoadTarget return without calling Complete.
        return false;
    }
    operation->allow_activation = allow_done_transition;
    return true;
}

Routine SceneChangingTransition::LoadTarget(float bar_start, float bar_share) {
    co_await LoadWaitingResources();
    // The resources may take many frames, so a stop is looked for before a scene load begins.
    if (stopped || !BeginLoad()) co_return;
    while (!operation->done) {
        // The cap is needed because start and share may add up to more than 1. With 0.6 and 0.5,
        // progress 0.5 shows 0.85, and from 0.8 on the bar is full.
        Loader::ChangeLoadProgress(std::min(bar_start + operation->progress * bar_share, 1.0f));
        co_await Wait::NextFrame();
    }
    // The loop ends without showing the final progress, so the bar is filled here. Completion then
    // waits for both the permission and the target being the active scene.
    Loader::ChangeLoadProgress(1);
    while (!allow_done_transition || !Loader::IsSceneActive(target_scene)) co_await Wait::NextFrame();
    Complete();
}

void TransitionHandlerMain::PrepareTransition() {
    Loader::LogMessage("Prepare default transition");
    FadeToDark();
}

void TransitionHandlerMain::OnDark() {
    // The reply can be dropped, as no step here depends on how the offers answered.
    CheckAllOffers(Loader::GetCurrentSceneName());
}

Routine TransitionHandlerMain::LoadAction() {
    ShowLoadingUI();
    Loader::ChangeLoadProgress(kFirstProgress);
    co_await LoadTarget(0.05f, 1);
}

void TransitionViaEmpty::PrepareTransition() {
    Loader::LogMessage("Prepare transition via empty");
    FadeToDark();
}

void TransitionViaEmpty::OnDark() {
    ShowLoadingUI();
    Loader::ChangeLoadProgress(kFirstProgress);
    StartSteps(LoadEmptyScene());
}

Routine TransitionViaEmpty::LoadEmptyScene() {
    Loader::LogMessage("Load empty scene");
    const Handle<Scene> leaving = &World::ActiveScene();
    // The name is copied now, because the scene is gone by the time the offers are asked.
    const std::string current_scene = leaving->Name();
    Stage::CreateEmpty(Loader::none_scene);
    Stage::Unload(*leaving);
    // The handle tests false once the scene no longer exists, and that ends the wait.
    while (leaving) {
        Loader::ChangeLoadProgress(0);  // an unload has no steps between none and done
        co_await Wait::NextFrame();
    }
    const OfferReply reply = CheckAllOffers(current_scene);
    // Clears the dark screen while an advertisement is up; LoadAction darkens it again. If the
    // loading has already started, the alpha is left alone so as not to undo that.
    if (reply == OfferReply::ShowWithAds && !load_started) ServiceFade::SetAlpha(0);
}

Routine TransitionViaEmpty::LoadAction() {
    ServiceFade::SetAlpha(1);
    co_await LoadTarget(0.6f, 0.5f);
}

SimulatedTransition::SimulatedTransition(std::string target, Action on_screen_changed, float fade_duration)
    : TransitionHandler(std::move(target), fade_duration), screen_changed(std::move(on_screen_changed)) {
    // These are only defaults: VisibleLoading and FadeColor can still change them after
    // construction.
    visible_loading_ui = false;
    fade_color = Color::Black();
}

void SimulatedTransition::PrepareTransition() {
    Loader::LogMessage("Prepare simulation transition without change scene");
    FadeToDark();
}

Routine SimulatedTransition::WaitUntilReady() {
    // The list is tested first so that the loading UI is not brought up for an empty one.
    if (handle_loadables && Loader::IsResourcesAreWaiting()) {
        ShowLoadingUI();
        co_await LoadWaitingResources();
    }
    while (!allow_done_transition) co_await Wait::NextFrame();
}

void SimulatedTransition::CompleteAndCallBack() {
    // Completing comes first, so the callback runs when the transition is already over.
    Complete();
    Loader::LogMessage("Simulation call Screen Changed event");
    Utils::Try(Loader::logTag() + "On Screen Changed", screen_changed);
}

SimulationTransitionHandler::SimulationTransitionHandler(Action screen_changed, Action show_ads,
                                                         float fade_duration)
    : SimulatedTransition(Loader::transition_simulation, std::move(screen_changed), fade_duration),
      show_ads(std::move(show_ads)) {}

void SimulationTransitionHandler::OnDark() {
    if (!show_ads || ADS::Core::AdsInterop::isFullscreenAdVisible()) return ContinueLoad();
    // The wait is set up before the advertisement is requested, so its end cannot come before
    // anything is waiting for it.
    WaitForAdToEnd();
    show_ads();
}

Routine SimulationTransitionHandler::LoadAction() {
    co_await WaitUntilReady();
    CompleteAndCallBack();
}

void SimulationTransitionOffersHandler::OnDark() {
    const OfferReply reply = Loader::CheckAllOffers(transition_name, Loader::transition_simulation);
    if (reply != OfferReply::ShownNoAds) return ContinueAfter(reply);
    // Stays true while the offer's scene is loading and is lowered once that scene is up, before
    // CompleteOffer leads to ContinueLoad.
    load_started = true;
    StartSteps(LoadOfferScene());
}

Routine SimulationTransitionOffersHandler::LoadOfferScene() {
    ShowLoadingUI();
    Loader::LogMessage("Load Offer scene: " + target_scene);
    const auto load = Stage::Load(target_scene, SceneLoad::Mode::Add);
    if (!load) {
        // With no offer scene to show, the closing steps run at once, so the callback is still
        // reached.
        co_await LoadAction();
        co_return;
    }
    while (!load->done) co_await Wait::NextFrame();
    if (Scene* offer_scene = Stage::FindLoaded(target_scene)) Stage::MakeActive(*offer_scene);
    ServiceFade::HideLoadingUI();
    load_started = false;
    ServiceFade::FadeScreen(0, fade_out_duration, {}, fade_color);
}

void SimulationTransitionOffersHandler::CompleteOffer(ISceneOffer&) {
    Loader::LogMessage("Complete offer");
    FadeToDark([this] { ContinueLoad(); });
}

Routine SimulationTransitionOffersHandler::LoadAction() {
    // A target_scene that differs from transition_name is the offer's own scene. It is unloaded if
    // it was loaded, and the name is put back before completion.
    if (target_scene != transition_name) {
        const Handle<Scene> offer_scene = Stage::FindLoaded(target_scene);
        if (offer_scene) Stage::Unload(*offer_scene);
        while (offer_scene) co_await Wait::NextFrame();
        target_scene = transition_name;
    }
    co_await WaitUntilReady();
    AnalyticsManager::Log(AnalyticsEvents::LogScreen, transition_name);
    CompleteAndCallBack();
}

}  // namespace Jov::SceneManagement
