/*
 * Puts the advertising SDK behind static calls and turns its callbacks into events for the game.
 * CreateManager applies the settings, builds a manager, subscribes the handlers and then catches
 * up with a banner that was asked for earlier. Show refuses or passes on a request and raises the
 * fullscreen flag, which the closed and failed handlers lower again. The callbacks of a rewarded
 * request wait in a pair of one-shot events, and settling one empties the other. All of this
 * shares the one State behind Ads().
 */
#include "framework/ads/ads_manager.h"

#include "framework/ads/last_page_ad.h"
#include "framework/core/coroutine_handler.h"
#include "framework/core/next_frame_call.h"
#include "framework/core/settings.h"
#include "framework/core/utils.h"

namespace Jov {
namespace {

using namespace ADS;
using Advertising::CurrentSdk;
using Advertising::Manager;
using Advertising::ManagerBuilder;
namespace AdsInterop = Core::AdsInterop;

constexpr float kCreationDelaySeconds = 5;
constexpr int kPromoManagerIndex = 1;

struct State {
    Handle<Manager> current;
    Handle<Manager> promo;
    Core::BaseBannerLifecycle* small_banner_lifecycle = nullptr;
    // Those that were replaced stay too, because their queued refresh may yet run.
    std::vector<std::unique_ptr<Core::BaseBannerLifecycle>> lifecycles;
    SafeEvent<bool> adsEnabledEvent;
    SafeEvent<> bannerShownEvent;
    SafeEvent<> bannerHiddenEvent;
    SafeEvent<> interstitialShowEvent;
    SafeEvent<> interstitialClosedEvent;
    SafeEvent<> rewardedShowEvent;
    SafeEvent<> rewardedClosedEvent;
    SafeEvent<> rewardedCompletedEvent;
    SafeEvent<> rewardedSuccessfulOnceEvent;
    SafeEvent<> rewardedFailOnceEvent;
    // Where the banner goes once a manager exists; CatchUpWithBanner hands it over.
    BannerPosition bannerInitPosition = BannerPosition::BottomCenter;
};

State& Ads() {
    static State state;
    // Not part of the state's construction, because linking a lifecycle comes back here.
    static bool used = false;
    // The flag is set before Create runs, so the nested call to Ads() finds it true and returns
    // the state instead of creating lifecycles without end.
    if (!std::exchange(used, true)) Core::BaseBannerLifecycle::Create<Core::SmallBannerAdLifecycle>();
    return state;
}

std::string Tagged(const std::string& message) {
    return (Utils::isEditor() ? "<b><color=#07EE00>Ads ►</color></b> " : "Ads ") + message;
}

std::string FlagNames(AdTypeFlags flags) {
    // None has no flag to list and would come out empty, so it and Everything go by their own
    // names.
    if (flags == AdTypeFlags::None || flags == AdTypeFlags::Everything) return NameOf(flags);
    std::string names;
    for (AdTypeFlags flag :
         {AdTypeFlags::Small, AdTypeFlags::Interstitial, AdTypeFlags::Rewarded, AdTypeFlags::Native}) {
        if (HasFlag(flags, flag)) names += (names.empty() ? "" : ", ") + NameOf(flag);
    }
    return names;
}

bool IsRewardFree() {
    return !AdsManager::IsAdsEnabled(AdTypeFlags::Rewarded);
}

// Settles the waiting request as won. The fail handlers are dropped so that the closed event which
// follows cannot run them as well; with nobody waiting, nothing happens.
void GrantPendingReward() {
    Ads().rewardedSuccessfulOnceEvent.InvokeAndClear();
    Ads().rewardedFailOnceEvent.Clear();
}

void DenyPendingReward() {
    Ads().rewardedFailOnceEvent.InvokeAndClear();
    Ads().rewardedSuccessfulOnceEvent.Clear();
}

void HandleBannerShown() {
    AdsManager::Log("Call Banner Ad Shown");
    Ads().bannerShownEvent.Invoke();
}

void HandleBannerFailed(const std::string& error) {
    AdsManager::Log("Call Banner Ad Failed to Show with error: " + error);
    Ads().bannerHiddenEvent.Invoke();
}

void HandleBannerHidden() {
    AdsManager::Log("Call Banner Ad Hidden");
    Ads().bannerHiddenEvent.Invoke();
}

// Also queued by ShowOrClose for a refused interstitial. The flag goes down last, so a listener
// that asks for another fullscreen ad from inside the closed event is still refused.
void HandleInterstitialClosed() {
    AdsManager::Log("Call Interstitial Ad Closed");
    GrantPendingReward();  // the SDK may serve a rewarded request with an interstitial
    Ads().interstitialClosedEvent.Invoke();
    AdsInterop::SetFullscreenAdVisible(false);
}

// Here the flag goes down before the handlers run, so a fail handler may ask for another ad at
// once. The closed event follows a failure too, so waiting for it is enough.
void HandleInterstitialFailed(const std::string& error) {
    AdsManager::LogWarning("Interstitial Ad Failed to Show: " + error);
    AdsInterop::SetFullscreenAdVisible(false);
    DenyPendingReward();
    Ads().interstitialClosedEvent.Invoke();
}

void HandleRewardedCompleted() {
    AdsManager::Log("Call Rewarded Ad Completed");
    GrantPendingReward();
    Ads().rewardedCompletedEvent.Invoke();
}

void HandleRewardedFailed(const std::string& error) {
    AdsManager::LogWarning("Rewarded Ad Failed to Show: " + error);
    AdsInterop::SetFullscreenAdVisible(false);
    DenyPendingReward();
    Ads().rewardedClosedEvent.Invoke();
}

// Completion has to be reported before this: DenyPendingReward empties the success handlers, so a
// later grant would find none. CallRewardedApply keeps the same order.
void HandleRewardedClosed() {
    AdsManager::Log("Call Rewarded Ad Closed");
    CurrentSdk().RestartInterstitialInterval();
    DenyPendingReward();  // nobody is left waiting if it was completed
    Ads().rewardedClosedEvent.Invoke();
    AdsInterop::SetFullscreenAdVisible(false);
}

void CallRewardedApply() {
    HandleRewardedCompleted();
    HandleRewardedClosed();
}

void QueueFreeReward() {
    AdsManager::Log("Rewarded ads are disabled: the reward is granted without an ad");
    // Waiting a frame lets the caller add its handlers after the request: TryShowRewardedVideoAd
    // may do so only once ShowRewardedVideoAd has returned.
    NextFrameCall::Add(&CallRewardedApply);
}

// Subscribed by ListenTo, after CreateManager has stored current, and relies on that order.
// Listeners receive the answer of AllowAdditionalAd, not the flags.
void HandleEnabledAdsChanged(AdTypeFlags flags) {
    AdsManager::Log("Call Enabled Ads Changed to " + FlagNames(flags));
    Ads().current->SetEnabled(AdKind::Banner, HasFlag(flags, AdTypeFlags::Small));
    Ads().current->SetEnabled(AdKind::Interstitial, HasFlag(flags, AdTypeFlags::Interstitial));
    Ads().current->SetEnabled(AdKind::Rewarded, HasFlag(flags, AdTypeFlags::Rewarded));
    Ads().adsEnabledEvent.Invoke(AdsInterop::AllowAdditionalAd());
}

void HandleMuteSoundsChanged(bool muted) {
    AdsManager::Log(std::string("Call Mute Sounds Changed to ") + (muted ? "True" : "False"));
    CurrentSdk().settings.muted = muted;
}

void ApplySdkSettings() {
    CurrentSdk().RestartInterstitialInterval();
    Advertising::Settings& settings = CurrentSdk().settings;
    settings.events_on_main_thread = true;
    settings.collect_analytics = true;
    settings.interstitials_may_replace_rewarded = true;
    settings.consent = Advertising::Consent::Denied;
    settings.sale_of_data = Advertising::SaleOfData::OptedOut;
}

// Turns a failed start into null. Missing support goes to the debug log, other failures to the
// error log; its catch must come first, as the general one would take it too.
Manager* TryInitialize(const ManagerBuilder& builder) {
    const auto full_text = [](const std::exception& error) {
        return Log::TypeName(typeid(error)) + ": " + error.what();
    };
    try {
        return &builder.Initialize();
    } catch (const Advertising::NotSupportedException& error) {
        AdsManager::Log(full_text(error));
    } catch (const std::exception& error) {
        AdsManager::LogError(full_text(error));
    }
    return nullptr;
}

// The SDK's lists take a listener twice, and the manager may be created again after a consent dialog.
template <class... Args>
void ListenOnce(Event<Args...>& event, void (*handler)(Args...)) {
    event -= handler;
    event += handler;
}

void ListenToInterstitials(Manager& manager) {
    ListenOnce(manager.Events(AdKind::Interstitial).failed, &HandleInterstitialFailed);
    ListenOnce(manager.Events(AdKind::Interstitial).closed, &HandleInterstitialClosed);
}

void ListenTo(Manager& manager) {
    AdsInterop::OnEnabledAdsChanged() += &HandleEnabledAdsChanged;
    AdsInterop::OnMuteSoundsChanged() += &HandleMuteSoundsChanged;
    ListenOnce(manager.Events(AdKind::Banner).shown, &HandleBannerShown);
    ListenOnce(manager.Events(AdKind::Banner).failed, &HandleBannerFailed);
    ListenOnce(manager.Events(AdKind::Banner).closed, &HandleBannerHidden);
    ListenToInterstitials(manager);
    ListenOnce(manager.Events(AdKind::Rewarded).failed, &HandleRewardedFailed);
    ListenOnce(manager.Events(AdKind::Rewarded).completed, &HandleRewardedCompleted);
    ListenOnce(manager.Events(AdKind::Rewarded).closed, &HandleRewardedClosed);
}

// The banner may have been placed and shown while there was no manager.
void CatchUpWithBanner() {
    auto* lifecycle = AdsManager::smallBannerLifecycle();
    if (!lifecycle) return;
    AdsManager::SetBannerPosition(Ads().bannerInitPosition);
    // Show would end in OnVisibilityChanged, which ignores a view that already counts as visible,
    // so the SDK is called directly.
    if (lifecycle->IsVisible()) lifecycle->InternalShow();
}

// Takes the builder by value, so the caller's copy keeps its settings. Show and the queries work
// on current alone; this manager is reached through promo().
void CreatePromoManager(ManagerBuilder builder) {
    builder.enabled_kinds = BitOf(AdKind::Interstitial);
    builder.manager_index = kPromoManagerIndex;
    builder.mediation_extras.clear();
    Ads().promo = TryInitialize(builder);
    if (Ads().promo) ListenToInterstitials(*Ads().promo);
}

// A refused show still ends in its closed event, so that nobody waits for ever.
bool ShowOrClose(AdKind type, void (*handle_closed)()) {
    // No close is queued here: the ad on screen brings its own, and an extra one would lower the
    // flag and settle its pending reward too early.
    if (AdsInterop::isFullscreenAdVisible()) {
        AdsManager::LogWarning("Show error: Fullscreen Ad already visible");
        return false;
    }
    if (AdsManager::Show(type)) return true;
    NextFrameCall::Add(handle_closed);
    return false;
}

// Offline no advertisement could come, so a missing manager is no news: the line is for debugging only.
void LogWithoutManager(const std::string& message) {
    Device::IsOnline() ? AdsManager::LogWarning(message) : AdsManager::Log(message);
}

Core::BaseBannerLifecycle* LifecycleOrLog() {
    auto* lifecycle = AdsManager::smallBannerLifecycle();
    if (!lifecycle) AdsManager::Log("Small Banner Lifecycle not found");
    return lifecycle;
}

}  // namespace

void AdsManager::AwakeManager() {
    AwakeStatic::Done();
    if (Utils::isEditor()) {
        CreateManager();
    } else {
        DelayedCallHandler::DelayedCallScaled(&CreateManager, kCreationDelaySeconds, true);
    }
}

// May run more than once. Settings go in before the builder is made, and current is stored before
// ListenTo because the handlers use it. A failed start returns early and leaves an earlier manager
// in place.
void AdsManager::CreateManager() {
    ApplySdkSettings();
    ManagerBuilder builder = CurrentSdk().BuildManager();
    // The cast holds only while AdTypeFlags gives each ad type the same bit as the SDK's kinds.
    const auto allowed = static_cast<AdTypeFlags>(builder.allowed_kinds);
    const AdTypeFlags enabled = AdsInterop::InitAndGetAd(allowed, AdTypeFlags::None);
    // Both sides must agree: with Small and Interstitial allowed, and Interstitial and Rewarded
    // enabled, only Interstitial is left.
    builder.enabled_kinds = static_cast<int>(enabled & allowed);

    Manager* manager = TryInitialize(builder);
    if (!manager) return;
    Ads().current = manager;
    ListenTo(*manager);

    if (enabled != AdTypeFlags::None && !manager->ServesTestAds()) LastPageAd::Init();
    CatchUpWithBanner();
    // Indices start at 0, so a count of 1 has no manager at index 1; the promo one needs a count
    // of 2 or more.
    if (enabled == AdTypeFlags::None && builder.manager_count > kPromoManagerIndex)
        CreatePromoManager(builder);
}

Manager* AdsManager::current() {
    return Ads().current.Get();
}

Manager* AdsManager::promo() {
    return Ads().promo.Get();
}

bool AdsManager::IsAdsEnabled() {
    return AdsInterop::AllowAdditionalAd();
}

bool AdsManager::IsAdsEnabled(AdTypeFlags types) {
    return HasFlag(AdsInterop::enabledAds(), types);
}

bool AdsManager::IsAdsProcessing(AdKind type) {
    return current() && current()->IsEnabled(type);
}

bool AdsManager::IsAdReady(AdKind type) {
    if (type == AdKind::Rewarded && IsRewardFree()) return true;
    return current() && current()->IsReady(type);
}

bool AdsManager::IsDisplayedInterstitial() {
    return AdsInterop::isFullscreenAdVisible();
}

bool AdsManager::IsDisplayedRewardedVideo() {
    return AdsInterop::isFullscreenAdVisible();
}

std::string AdsManager::GetInfoLastActiveAd(AdKind type) {
    return current() ? current()->LastNetwork(type) : "";
}

// True means that the SDK was asked to show or a free reward was queued, not that an ad was seen.
// A false result queues no closed event; ShowOrClose adds that.
bool AdsManager::Show(AdKind type) {
    const std::string show = "Show " + NameOf(type);
    const bool fullscreen = type == AdKind::Interstitial || type == AdKind::Rewarded;
    if (fullscreen && AdsInterop::isFullscreenAdVisible()) {
        LogWarning(show + " failed: Fullscreen Ad already visible");
        return false;
    }
    // Comes before the manager check, so it works without one. No flag is raised and no shown
    // event sent, as nothing covers the screen.
    if (type == AdKind::Rewarded && IsRewardFree()) {
        QueueFreeReward();
        return true;
    }
    if (!current()) {
        LogWithoutManager(show + " failed: Ads Manager bridge not found");
        return false;
    }
    if (!current()->IsReady(type)) {
        Log(show + " failed. Ad not ready.");
        return false;
    }

    if (fullscreen) {
        // Raised before the SDK is called, so that a failure reported from inside its Show still
        // finds the flag up and lowers it. Set afterwards, it would stay up and block later
        // fullscreen ads.
        AdsInterop::SetFullscreenAdVisible(true);
        (type == AdKind::Rewarded ? OnRewardedShown() : OnInterstitialShown()).Invoke();
    }
    Log("Call " + show);
    current()->Show(type);
    return true;
}

void AdsManager::ShowInterstitial() {
    ShowOrClose(AdKind::Interstitial, &HandleInterstitialClosed);
}

bool AdsManager::ShowInterstitial(bool) {
    return ShowOrClose(AdKind::Interstitial, &HandleInterstitialClosed);
}

bool AdsManager::ShowRewardedVideoAd() {
    return ShowOrClose(AdKind::Rewarded, &HandleRewardedClosed);
}

void AdsManager::ShowRewardedAd(Action success, Action fail) {
    TryShowRewardedVideoAd(std::move(success), std::move(fail), true);
}

// Returns false only if the request was refused, and then the fail handler still runs on the next
// frame. Handlers are moved into the one-shot events, which keep them until the request is
// settled.
bool AdsManager::TryShowRewardedVideoAd(Action successful, Action fail, bool successOnDisabled, bool) {
    State& ads = Ads();
    if (AdsInterop::isFullscreenAdVisible()) {
        // Falls through to the end: the new handlers join those already waiting and are settled by
        // the same ad.
        LogError("Rewarded video ad already displayed, subscribed to current shown.");
    } else if (successOnDisabled && IsRewardFree()) {
        // The fail handler is dropped, because a free reward cannot fail.
        ads.rewardedSuccessfulOnceEvent += std::move(successful);
        QueueFreeReward();
        return true;
    } else if (!ShowRewardedVideoAd()) {
        // ShowOrClose has queued HandleRewardedClosed by now; next frame it runs this handler
        // through DenyPendingReward. The success handler is not stored, since no ad will come for
        // it.
        ads.rewardedFailOnceEvent += std::move(fail);
        return false;
    }
    ads.rewardedSuccessfulOnceEvent += std::move(successful);
    ads.rewardedFailOnceEvent += std::move(fail);
    return true;
}

void AdsManager::ResetLastInterstitialTime() {
    Log("Reset delay for next show Interstitial");
    CurrentSdk().RestartInterstitialInterval();
}

Core::BaseBannerLifecycle* AdsManager::smallBannerLifecycle() {
    return Ads().small_banner_lifecycle;
}

void AdsManager::AdoptLifecycle(std::unique_ptr<Core::BaseBannerLifecycle> lifecycle) {
    Ads().small_banner_lifecycle = lifecycle.get();
    Ads().lifecycles.push_back(std::move(lifecycle));
}

void AdsManager::ShowSmallBanner(BannerPosition ad_pos) {
    auto* lifecycle = LifecycleOrLog();
    if (!lifecycle) return;
    SetBannerPosition(ad_pos);
    lifecycle->Show();
}

void AdsManager::HideSmallBanner() {
    if (auto* lifecycle = LifecycleOrLog()) lifecycle->Hide();
}

void AdsManager::RefreshSmallBannerForCurrentScene() {
    if (auto* lifecycle = LifecycleOrLog()) lifecycle->RefreshForCurrentScene();
}

// Without a manager the position is kept for CatchUpWithBanner. Undefined is not kept, as it would
// wipe a position asked for earlier.
void AdsManager::SetBannerPosition(BannerPosition position) {
    if (current()) return current()->SetPosition(position);
    if (position != BannerPosition::Undefined) Ads().bannerInitPosition = position;
    LogWithoutManager("SetBannerPosition " + NameOf(position) + " failed: Ads Manager Bridge not intialized");
}

BannerPosition AdsManager::GetAdPos() {
    return current() ? current()->Position() : BannerPosition::BottomCenter;
}

BannerSize AdsManager::GetAdSize() {
    return current() ? current()->Size() : BannerSize::Banner;
}

Vec2 AdsManager::GetBannerSizeInPX() {
    return current() ? current()->SizeInPixels() : Vec2(0);
}

bool AdsManager::GetBannerVisible() {
    return smallBannerLifecycle() && smallBannerLifecycle()->IsVisible();
}

SafeEvent<bool>& AdsManager::OnAdsEnabled() {
    return Ads().adsEnabledEvent;
}

SafeEvent<AdTypeFlags>& AdsManager::OnEnabledAdsChanged() {
    return AdsInterop::OnEnabledAdsChanged();
}

SafeEvent<>& AdsManager::OnBannerShown() {
    return Ads().bannerShownEvent;
}

SafeEvent<>& AdsManager::OnBannerHidden() {
    return Ads().bannerHiddenEvent;
}

SafeEvent<>& AdsManager::OnInterstitialShown() {
    return Ads().interstitialShowEvent;
}

SafeEvent<>& AdsManager::OnInterstitialClosed() {
    return Ads().interstitialClosedEvent;
}

// Sent just before the SDK is asked to show. A free or refused request skips it but still raises
// the closed event, so the two need not come in pairs.
SafeEvent<>& AdsManager::OnRewardedShown() {
    return Ads().rewardedShowEvent;
}

SafeEvent<>& AdsManager::OnRewardedClosed() {
    return Ads().rewardedClosedEvent;
}

SafeEvent<>& AdsManager::OnRewardedComplete() {
    return Ads().rewardedCompletedEvent;
}

void AdsManager::Log(const std::string& message) {
    if (CurrentSdk().settings.debug_mode) engine::Log::Info(Tagged(message));
}

void AdsManager::LogWarning(const std::string& message) {
    engine::Log::Warning(Tagged(message));
}

void AdsManager::LogError(const std::string& message) {
    engine::Log::Error(Tagged(message));
}

}  // namespace Jov
