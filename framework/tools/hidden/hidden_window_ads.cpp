/*
 * Lets testers show advertisements, move the banner and read what the SDK reports. Buttons call
 * AdsManager, while events come back by two routes: the SDK manager's load events go to the
 * window, and its events for each kind go to one AdListener per kind, which writes into its own
 * text row. Rows and listeners sit in arrays indexed by kind. The manager may be missing, and then
 * the rows are still built but get no events from it. ListenToAds and ReleaseAdTools must stay
 * mirror images of each other.
 */
#include "framework/ads/ads_manager.h"
#include "framework/ads/banner_lifecycle.h"
#include "framework/audio/button_click_sound.h"
#include "framework/tools/hidden/hidden_window.h"

namespace Jov {
namespace {

using HiddenWindow = HiddenInformation::HiddenWindow;
using Advertising::AdKind;
using Advertising::BannerPosition;

constexpr AdKind kReportedKinds[] = {AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded};
constexpr float kPlaceholderWidth = 350;
constexpr float kPlaceholderShare = 0.15f;  // of the window's height

// The enum's value is the array index. The PerKind arrays have 4 slots, and code that indexes them
// directly relies on the reported kinds lying below that.
std::size_t SlotOf(AdKind kind) {
    return static_cast<std::size_t>(kind);
}

// The kinds without a row are passed over.
void WriteRow(std::span<const Handle<UiText>> rows, AdKind kind, std::string text) {
    // A kind outside the array fails the first test, and a kind inside it whose row was not
    // created fails the second.
    if (SlotOf(kind) < rows.size() && rows[SlotOf(kind)]) rows[SlotOf(kind)]->text = std::move(text);
}

// None, with a line in the log, where the SDK cannot start.
Advertising::Manager* StartManager(int index) {
    try {
        Advertising::ManagerBuilder builder = Advertising::CurrentSdk().BuildManager();
        builder.manager_index = index;
        return &builder.Initialize();
    } catch (const Advertising::NotSupportedException& error) {
        // A platform without support is logged as information and other exceptions as errors; both
        // end in the null that callers must check.
        Log::Info(error.what());
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
    return nullptr;
}

void OpenMediationDebugger(int managerIndex) {
    if (Advertising::Manager* manager = StartManager(managerIndex)) manager->OpenDebugger();
}

void ValidateIntegration() {
    Advertising::CurrentSdk().ValidateIntegration();
}

bool IsAtBottom(BannerPosition position) {
    using enum BannerPosition;
    return position == BottomCenter || position == BottomLeft || position == BottomRight;
}

// Swaps top and bottom and keeps the side, so BottomLeft becomes TopLeft. TopCenter takes the
// default branch, and so does Undefined, which therefore ends up at the bottom centre.
BannerPosition Mirrored(BannerPosition position) {
    using enum BannerPosition;
    switch (position) {
        case TopLeft: return BottomLeft;
        case TopRight: return BottomRight;
        case BottomCenter: return TopCenter;
        case BottomLeft: return TopLeft;
        case BottomRight: return TopRight;
        default: return BottomCenter;
    }
}

// Across the window: left, right, or else the middle, Undefined included.
float HorizontalPlace(BannerPosition position) {
    using enum BannerPosition;
    if (position == TopLeft || position == BottomLeft) return 0;
    if (position == TopRight || position == BottomRight) return 1;
    return 0.5f;
}

}  // namespace

void HiddenWindow::AdListener::OnShown() {
    // Clears what the previous showing left, or an advertisement closed early would be reported as
    // completed.
    completeCalled = false;
    Report(" Ad: Visible");
}

void HiddenWindow::AdListener::OnCompleted() {
    completeCalled = true;
    Report(" Ad: Completed");
}

// Depends on the completion arriving before the closing: shown, completed, closed reports a
// completed impression, while shown, closed reports a plain one.
void HiddenWindow::AdListener::OnClosed() {
    Report(completeCalled ? " Ad: Impression and Completed" : " Ad: Successful Impression");
}

void HiddenWindow::AdListener::Report(const std::string& state) {
    info->text = NameOf(type) + state;
}

void HiddenWindow::CreateAdsControllsHorizontalView(UiRect& column) {
    UiRect& showing = AddHorizontal(column);
    AddButton(showing, "Interstitial", {this, &HiddenWindow::OnShowInterstitial});
    AddButton(showing, "Rewarded", {this, &HiddenWindow::OnShowRewarded});
    bannerVisibleToggle = &AddToggle(showing, "Small Banner", AdsManager::GetBannerVisible(),
                                     {this, &HiddenWindow::OnToggledBanner});

    UiRect& placing = AddHorizontal(column);
    bannerDownToggle = &AddToggle(placing, "Ad Bot|Top", true, {this, &HiddenWindow::MoveBannerTopBot});
    AddButton(placing, "Ad Left", {this, &HiddenWindow::MoveBannerLeft});
    AddButton(placing, "Ad Center", {this, &HiddenWindow::MoveBannerCenter});
    AddButton(placing, "Ad Right", {this, &HiddenWindow::MoveBannerRight});

    UiRect& debugging = AddHorizontal(column);
    // This builder is only asked for the number of managers; none is initialized until a debugger
    // button is pressed.
    const int managers = Advertising::CurrentSdk().BuildManager().manager_count;
    for (int index = 0; index < managers; ++index) {
        // The index is captured by value, because the loop variable is gone when the button is
        // pressed.
        AddButton(debugging, fmt::format("Open Debugger {}", index),
                  {this, [index] { OpenMediationDebugger(index); }});
    }
    AddButton(debugging, "ValidateAd", &ValidateIntegration);
}

// Creates the three rows on past advertisements first, then a pair of rows for each kind: its
// loading and its latest event.
void HiddenWindow::CreateAdStateRows(float& contentHeight) {
    adManager = StartManager(0);

    for (const AdKind kind : kReportedKinds) {
        lastAdInfo[SlotOf(kind)] = &CreateInfoFiled(fmt::format("Last {} Info", NameOf(kind)), contentHeight);
    }
    UpdateLastInfo(AdKind::Banner);
    UpdateLastInfo(AdKind::Interstitial);
    // The rewarded row also has room for a result, so it is filled through this method, with no
    // result yet.
    OnRewardedrResult("");

    // Test interstitials may follow one another.
    interstiitalInterval = std::exchange(Advertising::CurrentSdk().settings.interstitial_interval, 0);

    for (const AdKind kind : kReportedKinds) {
        currentAdInfo[SlotOf(kind)] = &CreateInfoFiled("Current Ad Info", contentHeight);
        // The window subscribes to load events only after this, so an advertisement that loaded
        // earlier would go unnoticed unless its state were asked for here. Without a manager the
        // row reads as a failure with the reason "unknown".
        if (adManager && adManager->IsReady(kind)) {
            Manager_OnLoadedAd(kind);
        } else {
            Manager_OnFailedToLoadAd(kind, "unknown");
        }
        UiText& state = CreateInfoFiled("Current Ad State", contentHeight);
        adListeners[SlotOf(kind)] = std::make_unique<AdListener>(kind, state);
    }
}

// The placeholder marks where the banner would be and is active only while the banner is not
// visible.
void HiddenWindow::CreateBannerPlace() {
    Object& place = AddObject("BannerPlace", *baseObject).Owner();
    bannerPlace = &place.Add<UiImage>();
    bannerPlace->color = {0.52f, 0.25f, 0.25f};
    place.Add<Button>().clicked += &ButtonClickSound::Play;
    RefreshBannerPlace();
}

void HiddenWindow::ListenToAds() {
    AdsManager::OnBannerShown() += {this, &HiddenWindow::RefreshBannerPlace};
    AdsManager::OnBannerHidden() += {this, &HiddenWindow::RefreshBannerPlace};
    // The banner signals come from AdsManager and are useful without an SDK manager; the rest
    // needs one. ReleaseAdTools stops at the same point.
    if (!adManager) return;

    adManager->loaded += {this, &HiddenWindow::Manager_OnLoadedAd};
    adManager->failed_to_load += {this, &HiddenWindow::Manager_OnFailedToLoadAd};
    for (const AdKind kind : kReportedKinds) {
        // A plain pointer is enough for the subscriptions because the window owns the listener,
        // and a listener's subscriptions end with it.
        AdListener* listener = adListeners[SlotOf(kind)].get();
        Advertising::AdEvents& events = adManager->Events(kind);
        events.shown += {listener, &AdListener::OnShown};
        events.failed += {listener, &AdListener::OnShowFailed};
        events.clicked += {listener, &AdListener::OnClick};
        events.completed += {listener, &AdListener::OnCompleted};
        events.closed += {listener, &AdListener::OnClosed};
    }
}

void HiddenWindow::ReleaseAdTools() {
    AdsManager::OnBannerShown() -= {this, &HiddenWindow::RefreshBannerPlace};
    AdsManager::OnBannerHidden() -= {this, &HiddenWindow::RefreshBannerPlace};
    if (!adManager) return;

    adManager->loaded -= {this, &HiddenWindow::Manager_OnLoadedAd};
    adManager->failed_to_load -= {this, &HiddenWindow::Manager_OnFailedToLoadAd};
    adListeners = {};  // their subscriptions end with them
}

void HiddenWindow::OnShowInterstitial() {
    if (AdsManager::ShowInterstitial(true)) HideUntilAdCloses();
}

void HiddenWindow::OnShowRewarded() {
    const bool shown = AdsManager::TryShowRewardedVideoAd({this, &HiddenWindow::OnRewardedSuccses},
                                                          {this, &HiddenWindow::OnRewardedFail}, false, true);
    // The window hides only if something was shown. Otherwise no closing event would follow to
    // bring it back.
    if (shown) HideUntilAdCloses();
}

// An interstitial may serve a rewarded request, so either kind of closing brings the window back.
void HiddenWindow::HideUntilAdCloses() {
    baseObject->SetActive(false);
    AdsManager::OnInterstitialClosed() += {this, &HiddenWindow::OnFullScreenAdClosed};
    AdsManager::OnRewardedClosed() += {this, &HiddenWindow::OnFullScreenAdClosed};
}

void HiddenWindow::OnFullScreenAdClosed() {
    baseObject->SetActive(true);
    // Both are removed, whichever one fired. The one left behind would be joined by a second at
    // the next showing, and this handler would run twice.
    AdsManager::OnInterstitialClosed() -= {this, &HiddenWindow::OnFullScreenAdClosed};
    AdsManager::OnRewardedClosed() -= {this, &HiddenWindow::OnFullScreenAdClosed};
    // The rewarded row is not touched here, because the result callbacks write it and know whether
    // it was a success.
    UpdateLastInfo(AdKind::Interstitial);
}

// With "Success" and a network called Net the row reads "Last Rewarded: Success Net"; an empty
// network name drops the last part and its space.
void HiddenWindow::OnRewardedrResult(const std::string& valid) {
    const std::string network = AdsManager::GetInfoLastActiveAd(AdKind::Rewarded);
    WriteRow(lastAdInfo, AdKind::Rewarded,
             "Last Rewarded: " + valid + (network.empty() ? "" : " " + network));
}

void HiddenWindow::UpdateLastInfo(AdKind kind) {
    const std::string network = AdsManager::GetInfoLastActiveAd(kind);
    WriteRow(lastAdInfo, kind,
             "Last " + NameOf(kind) + (network.empty() ? " information not found" : ": " + network));
}

void HiddenWindow::Manager_OnLoadedAd(AdKind kind) {
    WriteRow(currentAdInfo, kind, NameOf(kind) + " Ad: Ready");
}

void HiddenWindow::Manager_OnFailedToLoadAd(AdKind kind, const std::string& error) {
    WriteRow(currentAdInfo, kind, NameOf(kind) + " Ad laod error: " + error);
}

void HiddenWindow::OnToggledBanner(ChangeToggle&, bool isEnabled) {
    // RefreshBannerPlace sets this toggle from the banner's real state. If that change is reported
    // back here, the two already agree and the banner is not shown or hidden again.
    if (isEnabled != AdsManager::GetBannerVisible()) {
        if (isEnabled) {
            AdsManager::ShowSmallBanner(BannerPosition::Undefined);
        } else {
            AdsManager::HideSmallBanner();
        }
    }
    // The toggle is built a frame before the placeholder, so it can be pressed while there is
    // none. Visibility is asked for again, since the request above may not have taken effect.
    if (AdsManager::smallBannerLifecycle() && bannerPlace) {
        bannerPlace->Owner().SetActive(!AdsManager::GetBannerVisible());
    }
}

void HiddenWindow::MoveBannerTopBot(ChangeToggle&, bool isBot) {
    const BannerPosition position = AdsManager::GetAdPos();
    // Nothing moves when the banner is already on the wanted side.
    if (isBot == IsAtBottom(position)) return;

    AdsManager::SetBannerPosition(Mirrored(position));
    // The scroll view gives way to the banner: it spans 0.17 to 1 of the height with the banner at
    // the bottom, and 0 to 0.83 with it at the top.
    UiRect::Of(mainScrollRect->Owner())
        .Stretch({0, isBot ? kBannerShare : 0}, {1, isBot ? 1 : 1 - kBannerShare});
    RefreshBannerPlace();
}

void HiddenWindow::MoveBannerLeft() {
    MoveBanner(BannerPosition::BottomLeft, BannerPosition::TopLeft);
}

void HiddenWindow::MoveBannerCenter() {
    MoveBanner(BannerPosition::BottomCenter, BannerPosition::TopCenter);
}

void HiddenWindow::MoveBannerRight() {
    MoveBanner(BannerPosition::BottomRight, BannerPosition::TopRight);
}

// The button chooses left, centre or right, and the toggle decides between bottom and top.
void HiddenWindow::MoveBanner(BannerPosition at_bottom, BannerPosition at_top) {
    AdsManager::SetBannerPosition(bannerDownToggle->IsOn() ? at_bottom : at_top);
    RefreshBannerPlace();
}

void HiddenWindow::RefreshBannerPlace() {
    const auto* lifecycle = AdsManager::smallBannerLifecycle();
    if (!lifecycle) return;

    const bool visible = lifecycle->IsVisible();
    bannerPlace->Owner().SetActive(!visible);
    bannerVisibleToggle->SetOn(visible);

    // The same x serves as anchor and pivot, so the placeholder touches the left edge at 0 and the
    // right edge at 1, and is centred at 0.5.
    const float x = HorizontalPlace(lifecycle->GetPosition(std::nullopt));
    const bool down = bannerDownToggle->IsOn();
    // The vertical anchors alone give the height, hence the zero in the size: 0 to 0.15 at the
    // bottom, 0.85 to 1 at the top.
    const float low = down ? 0 : 1 - kPlaceholderShare;
    UiRect& rect = bannerPlace->Rectangle();
    rect.SetAnchors({x, low}, {x, low + kPlaceholderShare});
    rect.SetPivot({x, down ? 0 : 1});
    rect.SetSizeDelta({kPlaceholderWidth, 0});
}

}  // namespace Jov
