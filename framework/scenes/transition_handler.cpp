/*
 * Carries one transition from its request to the clearing of the screen. IsValid queues
 * NextFrameInit, which calls PrepareTransition; FadeToDark leads to OnDark, and CheckAllOffers to
 * ContinueLoad, at once or after an advertisement. ContinueLoad starts the coroutine from
 * LoadAction, and Complete clears the screen and frees the loader's slot. The flags stopped and
 * load_started are shared by these steps, so that late callbacks and repeated calls do nothing.
 */
#include "framework/scenes/transition_handler.h"

#include "framework/core/ads_interop.h"
#include "framework/core/coroutine_handler.h"
#include "framework/core/next_frame_call.h"
#include "framework/core/service_fade.h"
#include "framework/scenes/scene_loader_base.h"

namespace Jov::SceneManagement {
namespace {

using Loader = SceneLoaderBase;
namespace AdsInterop = ADS::Core::AdsInterop;

// Zero is kept as a real duration; just negative values fall back to the settings.
float OrDefault(float duration) {
    return duration < 0 ? Loader::transition_duration() : duration;
}

// The loader lets go of a handler half-way through its last step.
Routine KeepingAlive([[maybe_unused]] Transition handler, Routine steps) {
    // A coroutine keeps its by-value parameters in its frame, so the handler lives until these
    // steps have ended.
    co_await steps;
}

}  // namespace

// Both fades get the same length. The second is copied from the first, so fade_out_duration must
// be declared before fade_in_duration.
TransitionHandler::TransitionHandler(std::string target, float fade_duration)
    : target_scene(std::move(target)),
      fade_out_duration(OrDefault(fade_duration)),
      fade_in_duration(fade_out_duration) {}

// The length of the way to black, as FadeToDark uses it; fade_out_duration is for the clearing in
// Complete.
TransitionHandler& TransitionHandler::FadeInDuration(float in_fade) {
    fade_in_duration = OrDefault(in_fade);
    return *this;
}

TransitionHandler& TransitionHandler::FadeOutDuration(float out_fade) {
    fade_out_duration = OrDefault(out_fade);
    return *this;
}

// Should not change between ShowLoadingUI and Complete: the interface is hidden only if the flag
// is still set then.
TransitionHandler& TransitionHandler::VisibleLoading(bool visible) {
    visible_loading_ui = visible;
    return *this;
}

TransitionHandler& TransitionHandler::HandleILoadable(bool handle_all_resources) {
    handle_loadables = handle_all_resources;
    return *this;
}

TransitionHandler& TransitionHandler::FadeColor(Color color) {
    fade_color = color;
    return *this;
}

// False merely keeps the loader's event from being raised at black; the transition itself goes on.
TransitionHandler& TransitionHandler::AllowScreenObscuredEvent(bool allow) {
    Loader::LogMessage("Set Wait of allowance to complete transition");
    allow_screen_obscured_event = allow;
    return *this;
}

TransitionHandler& TransitionHandler::AllowSceneActivation(bool allow) {
    Loader::LogMessage(fmt::format("Allow scene activation state changed to {}", allow ? "True" : "False"));
    allow_done_transition = allow;
    return *this;
}

// More than a test: success queues the start. The frame in between lets the caller chain the
// setters on the returned transition. The queued call holds a shared pointer, so the handler must
// already be owned by one.
bool TransitionHandler::IsValid() {
    if (target_scene.empty() || target_scene == Loader::none_scene) {
        Loader::LogMessage("Switch to Null scene is impossible!", true);
        return false;
    }
    if (load_started || stopped) {
        Loader::LogMessage("The current transition is considered completed and cannot be reused.", true);
        return false;
    }
    loadState = LoadState::loadStateWaitOfPrepare;
    NextFrameCall::Add({kNoOwner, [self = shared_from_this()] { self->NextFrameInit(); }});
    return true;
}

void TransitionHandler::NextFrameInit() {
    if (stopped) return;
    // If the start was queued twice, the first call finds the waiting state and goes on, while the
    // second finds loadStatePrepare and just logs.
    if (std::exchange(loadState, LoadState::loadStatePrepare) != LoadState::loadStateWaitOfPrepare) {
        return Loader::LogMessage(
            "The call init the scene transition, was ignored since init already started.");
    }
    PrepareTransition();
}

void TransitionHandler::FadeToDark() {
    FadeToDark([this] {
        ScreenObscured();
        // Tested again because a listener of the event may have stopped the transition. Capturing
        // plain this is enough here, as the overload below holds a shared pointer for the length
        // of the fade.
        if (!stopped) OnDark();
    });
}

void TransitionHandler::FadeToDark(std::function<void()> step) {
    const auto unless_stopped = [self = shared_from_this(), step = std::move(step)] {
        if (!self->stopped) step();
    };
    ServiceFade::FadeScreen(1, fade_in_duration, {kNoOwner, unless_stopped}, fade_color);
}

void TransitionHandler::ScreenObscured() {
    if (allow_screen_obscured_event) Loader::ScreenObscured();
}

// An offer may change target_scene while it is being asked. The loader takes its own copy of the
// name, and the load that follows uses the new target.
OfferReply TransitionHandler::CheckAllOffers(const std::string& current_scene) {
    const OfferReply reply = Loader::CheckAllOffers(current_scene, target_scene);
    ContinueAfter(reply);
    return reply;
}

void TransitionHandler::ContinueAfter(OfferReply reply) {
    // An advertisement that is over already will never report its end.
    if (reply == OfferReply::ShowWithAds && AdsInterop::isFullscreenAdVisible()) {
        WaitForAdToEnd();
    } else {
        ContinueLoad();
    }
}

void TransitionHandler::WaitForAdToEnd() {
    AdsInterop::OnFullscreenAdVisibilityChanged() +=
        {this, &TransitionHandler::ContinueLoadAfterAdsOfferDone};
}

// News that an advertisement has appeared is ignored. Once it is gone the subscription is removed
// before the load starts, so later advertisements don't call in here. The pair must match the one
// in WaitForAdToEnd.
void TransitionHandler::ContinueLoadAfterAdsOfferDone(bool adsVisible) {
    if (adsVisible) return;
    AdsInterop::OnFullscreenAdVisibilityChanged() -=
        {this, &TransitionHandler::ContinueLoadAfterAdsOfferDone};
    Loader::LogMessage("Continue transition after all offers done");
    ContinueLoad();
}

void TransitionHandler::ContinueLoad() {
    if (stopped) return;
    // Set once and never cleared here, which also makes IsValid refuse to use the handler again.
    if (std::exchange(load_started, true)) {
        return Loader::LogMessage(
            "The call to continue loading the scene, after processing the Scene Offers, was ignored since "
            "the load already started.");
    }
    Loader::LogMessage("Start loading");
    StartSteps(LoadAction());
}

void TransitionHandler::StartSteps(Routine steps) {
    // The first step may run to Complete inside Start and release the loader's reference; this one
    // keeps the members valid for the lines below.
    const Transition self = shared_from_this();
    const RoutineHandle started = CoroutineHandler::Start(KeepingAlive(self, std::move(steps)));
    // Its first step may have stopped the transition, or ended and started other steps.
    if (stopped) started.Stop();
    // Stored only if the handle tests true, so steps that have ended don't overwrite a loadAction
    // set by a nested StartSteps.
    if (started) loadAction = started;
}

void TransitionHandler::ShowLoadingUI() const {
    if (visible_loading_ui) ServiceFade::ShowLoadingUI();
}

Routine TransitionHandler::LoadWaitingResources() const {
    if (!handle_loadables) co_return;
    const auto loading = Loader::LoadResourcesAction();
    if (loading) {
        co_await *loading;
    } else {
        // With nothing to load it still gives up one frame; just a handler that skips the waiting
        // list returns without a pause.
        co_await Wait::NextFrame();
    }
}

// Doesn't wait for the fade, so a new transition can be accepted while the screen is still
// clearing. Freeing the slot comes last, as it may drop the last reference to this handler.
void TransitionHandler::Complete() {
    if (visible_loading_ui) ServiceFade::HideLoadingUI();
    ServiceFade::FadeScreen(0, fade_out_duration, {}, fade_color);
    Loader::CompleteTransition();
}

// Acts on the loader's running transition and sets stopped first, so that pending callbacks return
// early. The local pointer keeps it alive past Complete, and the zero duration clears the screen
// without a fade. A second call finds the flag set and returns.
void TransitionHandler::Stop() {
    const Transition running = Loader::GetTransitionHandler();
    if (!running || std::exchange(running->stopped, true)) return;
    Loader::LogMessage("Stop transition action");
    running->loadAction.Stop();
    running->fade_out_duration = 0;
    running->Complete();
}

}  // namespace Jov::SceneManagement
