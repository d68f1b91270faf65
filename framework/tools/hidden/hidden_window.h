#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/sdk/advertising.h"
#include "engine/ui/scroll_view.h"
#include "framework/core/canvas_constructor.h"
#include "framework/tools/hidden/hidden_information.h"

namespace Jov {

// Facts about the build and the device, and tools for testers. It lives on a canvas of its own in the
// scene "HiddenInfo", and dies with it. Its advertising tools are in hidden_window_ads.cpp.
class HiddenInformation::HiddenWindow final : public Component, public CanvasConstructor {
public:
    static constexpr float rightScrollOffset = 25;  // the width of the scroll bar

    static UiRect& CreateCanvas();
    static HiddenWindow& Open(std::string backToSceneName);
    HiddenWindow(std::string scene_to_return_to, UiRect& parent);

private:
    using AdKind = Advertising::AdKind;

    static constexpr float kBannerShare = 0.17f;  // of the screen's height, left free for a banner

    // Writes the latest event of one kind of advertisement into a row.
    class AdListener : public Tracked {
    public:
        AdListener(AdKind kind, UiText& text) : type(kind), info(&text) {}

        void OnShown();
        void OnShowFailed(const std::string& error) { Report(" Ad Show failed: " + error); }
        void OnClick() { Report(" Ad: Clicked"); }
        void OnCompleted();
        void OnClosed();

    private:
        void Report(const std::string& state);

        AdKind type;
        Handle<UiText> info;
        bool completeCalled = false;
    };

    template <class T>
    using PerKind = std::array<T, 4>;

    void OnCreate() override { StartRoutine(CreateGUI()); }

    // `contentHeight` is the height used so far, from the top of the content.
    Routine CreateGUI();
    UiRect& CreateMainContentView();
    void CreateMainContentViewRect(UiRect& view);
    UiText& CreateTextInfoView(float contentHeight);
    UiText& CreateInfoFiled(const std::string& objName, float& contentHeight);
    void CreateInfoText(float& contentHeight);
    void CreateControlColumn(float& contentHeight);
    void CreateUtilsHorizontalView(UiRect& column);
    void CreateGameplayHorizontalView(UiRect& column);
    void CloseWindow();

    void CreateAdsControllsHorizontalView(UiRect& column);
    void CreateAdStateRows(float& contentHeight);
    void CreateBannerPlace();
    void ListenToAds();
    void ReleaseAdTools();

    void OnShowInterstitial();
    void OnShowRewarded();
    void HideUntilAdCloses();
    void OnFullScreenAdClosed();
    void OnRewardedSuccses() { OnRewardedrResult("Success"); }
    void OnRewardedFail() { OnRewardedrResult("Fail"); }
    void OnRewardedrResult(const std::string& valid);
    void UpdateLastInfo(AdKind kind);
    void Manager_OnLoadedAd(AdKind kind);
    void Manager_OnFailedToLoadAd(AdKind kind, const std::string& error);

    void OnToggledBanner(ChangeToggle& sender, bool isEnabled);
    void MoveBannerTopBot(ChangeToggle& sender, bool isBot);
    void MoveBannerLeft();
    void MoveBannerCenter();
    void MoveBannerRight();
    void MoveBanner(Advertising::BannerPosition at_bottom, Advertising::BannerPosition at_top);
    void RefreshBannerPlace();

    std::string backToSceneName;
    Handle<UiRect> mainContentTran;
    Handle<ScrollView> mainScrollRect;
    float safeAreaTopOffset = 0;
    Handle<Advertising::Manager> adManager;
    Handle<Toggle> debugToggle;
    Handle<Toggle> bannerDownToggle;
    Handle<Toggle> bannerVisibleToggle;
    Handle<UiImage> bannerPlace;
    PerKind<Handle<UiText>> lastAdInfo;
    PerKind<Handle<UiText>> currentAdInfo;
    PerKind<std::unique_ptr<AdListener>> adListeners;
    int interstiitalInterval = 0;  // the SDK's own, which is 0 while the window is open
};

}  // namespace Jov
