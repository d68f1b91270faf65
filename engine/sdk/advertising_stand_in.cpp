/*
 * Plays the part of an advertising SDK with local test views and timed routines. StandInSdk hands
 * out one manager per index, and each manager runs its routines on a host object that outlives
 * scenes. Show picks between a refusal, a banner strip and a fullscreen cover; the outcome reaches
 * listeners through events at least a frame later. Configured() supplies the settings and the
 * scripted outcome, and the SDK holds the interstitial interval that its managers share.
 */
#include "engine/sdk/advertising_stand_in.h"

#include "engine/core/time.h"
#include "engine/core/trace.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/render/screen.h"
#include "engine/scene/schema.h"
#include "engine/sdk/test_ad_view.h"

namespace engine::Advertising::StandIn {
namespace {

constexpr char kNetwork[] = "Test network";
constexpr char kNoFill[] = "No fill";
constexpr char kNotReady[] = "Ad not ready";
constexpr char kChosenFailure[] = "Test failure";
// The standard banner, on a screen of the reference size.
constexpr Vec2 kBannerSize{320, 50};
constexpr Vec2 kReferenceScreen{960, 540};

// Asked anew each time, so turning fill on or off takes effect without building the managers
// again.
bool HasFill() {
    return Configured().fill || Preferences::GetInt(kFillPreference) != 0;
}

void TraceCall(std::string name, std::vector<std::string> args = {}) {
    Trace::Call("ads", std::move(name), std::move(args));
}

class StandInSdk final : public Sdk {
public:
    StandInSdk();

    std::string Version() const override { return "stand-in 1.0"; }
    ManagerBuilder BuildManager() const override;
    Manager& Initialize(const ManagerBuilder& builder) override;
    Manager* LastManager() const override { return last_; }
    void RestartInterstitialInterval() override { interval_start_ = Time::UnscaledNow(); }
    void ValidateIntegration() override { TraceCall("ValidateIntegration"); }

    bool IsIntervalOver() const;

private:
    // Owns the managers for as long as the SDK lives; last_ points at one of them.
    std::map<int, std::unique_ptr<Manager>> managers_;
    Manager* last_ = nullptr;
    // Empty until an interstitial has closed or the game restarts the interval, so the first
    // interstitial is not held back.
    std::optional<double> interval_start_;
};

class StandInManager final : public Manager {
public:
    StandInManager(StandInSdk& sdk, const ManagerBuilder& builder);

    bool IsReady(AdKind kind) const override;
    void Show(AdKind kind) override;
    void HideBanner() override;
    bool IsEnabled(AdKind kind) const override { return enabled_kinds_ & BitOf(kind); }
    void SetEnabled(AdKind kind, bool enabled) override;
    std::string LastNetwork(AdKind kind) const override {
        return served_kinds_ & BitOf(kind) ? kNetwork : "";
    }

    BannerPosition Position() const override { return position_; }
    void SetPosition(BannerPosition position) override;
    BannerSize Size() const override { return BannerSize::Banner; }
    Vec2 SizeInPixels() const override;

    bool ServesTestAds() const override { return Configured().test_ads; }
    const PromoCardContent& PromoCard() const override { return card_; }
    void SetPromoCard(PromoCardContent card) override;
    void OpenDebugger() override { TraceCall("OpenDebugger", {std::to_string(index_)}); }

private:
    void ShowBanner();
    void PlaceStrip();
    void RemoveStrip();
    Routine Load(AdKind kind);
    Routine Play(AdKind kind, Outcome outcome);
    Routine Refuse(AdKind kind, std::string reason);
    Routine ReportBanner(bool shown);
    void Report(AdKind kind, const char* name, Event<> AdEvents::*event);

    StandInSdk& sdk_;
    int index_;
    // A sum of BitOf values: banner 1, interstitial 2 and rewarded 4 make 7.
    int enabled_kinds_;
    int served_kinds_ = 0;
    // One flag for both fullscreen kinds, so neither is ready while the other plays.
    bool is_playing_ = false;
    BannerPosition position_ = BannerPosition::BottomCenter;
    PromoCardContent card_;
    Handle<Component> host_;  // kept across scenes; runs the routines and carries the views
    Handle<Object> strip_;
};

StandInManager::StandInManager(StandInSdk& sdk, const ManagerBuilder& builder)
    : sdk_(sdk), index_(builder.manager_index), enabled_kinds_(builder.enabled_kinds) {
    Object& host = Object::Create("TestAds");
    host.KeepAcrossScenes();
    host_ = &host.Add<Component>();
    for (AdKind kind : {AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded}) {
        // Load waits a frame before it reports, which gives the caller time to subscribe to the
        // new manager.
        if (IsEnabled(kind)) host_->StartRoutine(Load(kind));
    }
}

bool StandInManager::IsReady(AdKind kind) const {
    if (!HasFill() || !IsEnabled(kind)) return false;
    switch (kind) {
        case AdKind::Banner: return true;
        case AdKind::Interstitial: return !is_playing_ && sdk_.IsIntervalOver();
        case AdKind::Rewarded: return !is_playing_;
        default: return false;
    }
}

void StandInManager::Show(AdKind kind) {
    TraceCall("Show", {NameOf(kind)});
    if (!IsReady(kind)) {
        host_->StartRoutine(Refuse(kind, HasFill() ? kNotReady : kNoFill));
    } else if (kind == AdKind::Banner) {
        // The configured outcome is not consulted here: it scripts fullscreen advertisements only.
        ShowBanner();
    } else if (Configured().outcome == Outcome::failed) {
        host_->StartRoutine(Refuse(kind, kChosenFailure));
    } else {
        host_->StartRoutine(Play(kind, Configured().outcome));
    }
}

void StandInManager::ShowBanner() {
    // A banner that is already up raises no second shown event.
    if (strip_) return;
    served_kinds_ |= BitOf(AdKind::Banner);
    PlaceStrip();
    host_->StartRoutine(ReportBanner(true));
}

void StandInManager::HideBanner() {
    if (!strip_) return;
    TraceCall("HideBanner");
    RemoveStrip();
    host_->StartRoutine(ReportBanner(false));
}

void StandInManager::SetEnabled(AdKind kind, bool enabled) {
    // The line below flips the bit, so without this check enabling an enabled kind would disable
    // it. Disabling interstitials turns 7 into 5.
    if (enabled == IsEnabled(kind)) return;
    enabled_kinds_ ^= BitOf(kind);
    if (enabled) {
        // Only announces the kind as loaded or failed; a banner hidden by disabling stays hidden
        // until the next Show.
        host_->StartRoutine(Load(kind));
    } else if (kind == AdKind::Banner) {
        HideBanner();
    }
}

void StandInManager::SetPosition(BannerPosition position) {
    if (position == BannerPosition::Undefined || position == position_) return;
    TraceCall("SetPosition", {NameOf(position)});
    // Kept even while no banner is up, for the next strip. A visible strip is rebuilt without
    // shown or closed events, as the banner only moves.
    position_ = position;
    if (!strip_) return;
    RemoveStrip();
    PlaceStrip();
}

Vec2 StandInManager::SizeInPixels() const {
    // The smaller ratio keeps the banner's shape: a 1920 by 1080 screen gives 640 by 100, and 1920
    // by 540 gives 320 by 50. Without fill the size is zero.
    const Vec2 scale = Screen::Size() / kReferenceScreen;
    return HasFill() ? glm::round(kBannerSize * std::min(scale.x, scale.y)) : Vec2(0);
}

void StandInManager::SetPromoCard(PromoCardContent card) {
    card_ = std::move(card);
    TraceCall("SetPromoCard", {card_.headline, card_.destinationURL});
}

void StandInManager::PlaceStrip() {
    strip_ = &TestAdView::CreateStrip(host_->Owner(), SizeInPixels(), AnchorOf(position_));
}

void StandInManager::RemoveStrip() {
    strip_->SetActive(false);
    strip_->Destroy();
    // An empty strip_ is how ShowBanner, HideBanner and SetPosition know that no banner is up.
    strip_ = nullptr;
}

Routine StandInManager::Load(AdKind kind) {
    co_await Wait::NextFrame();
    if (HasFill()) {
        loaded(kind);
    } else {
        failed_to_load(kind, kNoFill);
    }
}

Routine StandInManager::Play(AdKind kind, Outcome outcome) {
    // The switch comes before anything is recorded, so the events, the served network and the
    // interval all count for the interstitial. Without the setting, this outcome plays as a
    // rewarded advertisement watched to its end.
    if (outcome == Outcome::replaced_by_interstitial && sdk_.settings.interstitials_may_replace_rewarded) {
        kind = AdKind::Interstitial;
    }
    // Raised before the first wait, so a second fullscreen show is refused even before the cover
    // appears.
    is_playing_ = true;
    served_kinds_ |= BitOf(kind);
    co_await Wait::NextFrame();

    const Handle<Object> cover = &TestAdView::CreateCover(host_->Owner(), NameOf(kind));
    Report(kind, "Shown", &AdEvents::shown);
    co_await Wait::RealSeconds(Configured().show_seconds);

    if (outcome == Outcome::clicked) Report(kind, "Clicked", &AdEvents::clicked);
    // Completed comes a frame before closed, so a listener can grant the reward before it handles
    // the closing.
    if (kind == AdKind::Rewarded && outcome != Outcome::skipped)
        Report(kind, "Completed", &AdEvents::completed);
    co_await Wait::NextFrame();

    cover->Destroy();
    // State is settled before closed is reported: a listener that asks IsReady there finds
    // rewarded ready again, while an interstitial must wait out its interval.
    is_playing_ = false;
    if (kind == AdKind::Interstitial) sdk_.RestartInterstitialInterval();
    Report(kind, "Closed", &AdEvents::closed);
    // Announces the next advertisement of the kind that actually played.
    co_await Load(kind);
}

// The reason is taken by value because the routine outlives the call that starts it. It bypasses
// Report, whose events carry no text.
Routine StandInManager::Refuse(AdKind kind, std::string reason) {
    co_await Wait::NextFrame();
    TraceCall("Failed", {NameOf(kind), reason});
    Events(kind).failed(reason);
}

Routine StandInManager::ReportBanner(bool shown) {
    co_await Wait::NextFrame();
    if (shown) {
        Report(AdKind::Banner, "Shown", &AdEvents::shown);
    } else {
        Report(AdKind::Banner, "Closed", &AdEvents::closed);
    }
}

// The member pointer picks the event within the kind's AdEvents. Tracing first puts this call
// ahead of whatever the listeners trace.
void StandInManager::Report(AdKind kind, const char* name, Event<> AdEvents::*event) {
    TraceCall(name, {NameOf(kind)});
    (Events(kind).*event)();
}

StandInSdk::StandInSdk() {
    // Copied once, so a later change to Configured() does not reach these settings.
    settings.interstitial_interval = Configured().interstitial_interval;
    settings.banner_refresh_interval = Configured().banner_refresh_interval;
    settings.audience = Configured().audience;
}

ManagerBuilder StandInSdk::BuildManager() const {
    int allowed = 0;
    for (AdKind kind : Configured().allowed_kinds) allowed |= BitOf(kind);
    // Banner and rewarded allowed give 1 | 4 = 5. Every allowed kind starts enabled, and the index
    // stays 0 unless the caller changes it.
    return {.allowed_kinds = allowed, .manager_count = Configured().manager_count, .enabled_kinds = allowed};
}

Manager& StandInSdk::Initialize(const ManagerBuilder& builder) {
    if (!Device::IsMobile() && !Device::Facts().is_editor) {
        throw NotSupportedException("Advertising is not supported on " + NameOf(Device::Facts().platform));
    }
    const int index = builder.manager_index;
    if (index < 0 || index >= Configured().manager_count) {
        throw ArgumentException("No advertising manager is configured at index " + std::to_string(index));
    }
    auto& manager = managers_[index];
    // For a known index the rest of the builder is ignored, enabled kinds included; the manager
    // still becomes the last one.
    if (!manager) {
        TraceCall("Initialize", {std::to_string(index), std::to_string(builder.enabled_kinds)});
        manager = std::make_unique<StandInManager>(*this, builder);
    }
    last_ = manager.get();
    return *manager;
}

bool StandInSdk::IsIntervalOver() const {
    // With an interval of 30 started at 100, it is over from 130, less the tolerance that absorbs
    // rounding.
    return !interval_start_ ||
           Time::UnscaledNow() - *interval_start_ + Time::kTolerance >= settings.interstitial_interval;
}

}  // namespace

void Configuration::Describe(Schema& schema) {
    schema.Optional("fill", fill);
    schema.Optional("outcome", outcome);
    schema.Optional("show_seconds", show_seconds, kSeconds);
    schema.Optional("test_ads", test_ads);
    schema.Optional("manager_count", manager_count, kCount);
    schema.Required("allowed_kinds", allowed_kinds);
    schema.Optional("interstitial_interval", interstitial_interval);
    schema.Optional("banner_refresh_interval", banner_refresh_interval);
    schema.Optional("audience", audience);
}

Configuration& Configured() {
    // If loading throws, the static stays unset and the next call tries again. The result is
    // separate from the cached Value, so changing it leaves that alone.
    static auto configuration = Value::Load("settings/Advertising.yaml").As<Configuration>();
    return configuration;
}

Sdk& Instance() {
    // Built at the first call, whose constructor reads the configuration, so a damaged settings
    // file throws from here.
    static StandInSdk sdk;
    return sdk;
}

}  // namespace engine::Advertising::StandIn
