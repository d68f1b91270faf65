#pragma once

#include <map>
#include <stdexcept>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/named_enum.h"

// What the game needs of an advertising SDK. None is linked: see advertising_stand_in.h.
namespace engine::Advertising {

NAMED_ENUM(AdKind, Banner = 0, Small = 0, Interstitial = 1, Rewarded = 2, Native = 3, None = 4);
// Undefined means "stay where you are".
NAMED_ENUM(BannerPosition, TopCenter, TopLeft, TopRight, BottomCenter, BottomLeft, BottomRight,
           Undefined = 7);
NAMED_ENUM(BannerSize, Banner = 1, AdaptiveBanner, SmartBanner, Leaderboard, MediumRectangle);
NAMED_ENUM(Audience, Mixed, Children, Adults);
NAMED_ENUM(LoadingMode, Automatic, Manual);
NAMED_ENUM(Consent, Undefined, Accepted, Denied);
NAMED_ENUM(SaleOfData, Undefined, OptedOut, OptedIn);

// A set of kinds is the sum of their bits.
constexpr int BitOf(AdKind kind) {
    return 1 << static_cast<int>(kind);
}

// The point of the screen that a banner clings to, from (0, 0) at the bottom left to (1, 1).
Vec2 AnchorOf(BannerPosition position);

class NotSupportedException : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// They apply to every manager.
struct Settings {
    bool events_on_main_thread = false;
    bool collect_analytics = false;
    bool interstitials_may_replace_rewarded = false;
    bool muted = false;
    bool debug_mode = false;
    int interstitial_interval = 0;    // seconds
    int banner_refresh_interval = 0;  // seconds
    Audience audience = Audience::Mixed;
    LoadingMode loading_mode = LoadingMode::Automatic;
    Consent consent = Consent::Undefined;
    SaleOfData sale_of_data = SaleOfData::Undefined;
};

// The card that promotes another app on the last page of an advertisement.
struct PromoCardContent {
    std::string headline;
    std::string adText;
    std::string destinationURL;
    std::string imageURL;
    std::string iconURL;

    bool operator==(const PromoCardContent&) const = default;
};

// None of them is raised inside the call that causes it. Every show of a fullscreen advertisement ends
// in exactly one `closed` or `failed`.
struct AdEvents {
    Event<> shown;
    Event<const std::string&> failed;
    Event<> clicked;
    Event<> completed;  // rewarded only
    Event<> closed;     // for the banner: hidden
};

// Loads and shows advertisements. The SDK owns it, for the whole run.
class Manager : public Tracked {
public:
    virtual bool IsReady(AdKind kind) const = 0;
    virtual void Show(AdKind kind) = 0;
    virtual void HideBanner() = 0;
    virtual bool IsEnabled(AdKind kind) const = 0;
    virtual void SetEnabled(AdKind kind, bool enabled) = 0;
    // The network that served the latest advertisement of the kind; empty before the first.
    virtual std::string LastNetwork(AdKind kind) const = 0;

    virtual BannerPosition Position() const = 0;
    virtual void SetPosition(BannerPosition position) = 0;
    virtual BannerSize Size() const = 0;
    virtual Vec2 SizeInPixels() const = 0;

    virtual bool ServesTestAds() const = 0;
    virtual const PromoCardContent& PromoCard() const = 0;
    virtual void SetPromoCard(PromoCardContent card) = 0;
    virtual void OpenDebugger() {}

    AdEvents& Events(AdKind kind) { return events_[kind]; }

    Event<AdKind> loaded;
    Event<AdKind, const std::string&> failed_to_load;

private:
    std::map<AdKind, AdEvents> events_;
};

// Comes filled from the stored configuration; change what you need, then initialise it.
struct ManagerBuilder {
    // One index always gives the same manager, set up by the first call. May throw, a
    // NotSupportedException on a platform without advertising.
    Manager& Initialize() const;

    int allowed_kinds = 0;
    int manager_count = 0;

    int enabled_kinds = 0;
    int manager_index = 0;
    std::map<std::string, std::string> mediation_extras;
};

class Sdk {
public:
    virtual std::string Version() const = 0;
    virtual ManagerBuilder BuildManager() const = 0;
    virtual Manager& Initialize(const ManagerBuilder& builder) = 0;
    virtual Manager* LastManager() const = 0;  // the one initialised last, or none
    virtual void RestartInterstitialInterval() = 0;
    virtual void ValidateIntegration() = 0;

    Settings settings;

protected:
    ~Sdk() = default;
};

// The one place that chooses the SDK.
Sdk& CurrentSdk();

// For a scene that manages the banner itself: the banner shows while this runs.
class PlacedBanner final : public Component {
public:
    static bool IsPresent();

    void Describe(Schema& schema) override;

    BannerPosition position = BannerPosition::BottomCenter;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine::Advertising
