/*
 * Builds a tester window in code and hands control back to a given scene when it closes. Open
 * makes the canvas and adds the window to it; CreateGUI then fills a scrolling view over three
 * steps, a frame apart. A running contentHeight passes through the builders, and each one places
 * its part at that depth and adds its own height. Toggles and buttons write straight to settings
 * shared with the rest of the program, so their effects outlast the window, except for the
 * interstitial interval, which CloseWindow puts back.
 */
#include "framework/tools/hidden/hidden_window.h"

#include <algorithm>
#include <limits>

#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/scene/stage.h"
#include "framework/ads/ads_manager.h"
#include "framework/audio/audio_controller.h"
#include "framework/core/coroutine_handler.h"
#include "framework/core/service_container.h"
#include "framework/core/settings.h"
#include "framework/native/native_notifications.h"
#include "framework/store/const_settings.h"
#include "framework/tools/hidden/test_helper.h"
#include "framework/tools/rating/rate_me_offer.h"

namespace Jov {
namespace {

using HiddenWindow = HiddenInformation::HiddenWindow;
using ChangeToggle = CanvasConstructor::ChangeToggle;

constexpr char kFrameworkVersion[] = "1.0";
constexpr int kCanvasOrder = -500;
constexpr float kCanvasSide = 700;
constexpr float kInfoLineHeight = 30;
constexpr float kInfoRowHeight = 32;
constexpr float kControlsHeight = 450;
constexpr float kBannerRefreshDelay = 1;

// Ends without a line break. The sections that follow each begin with their own, so their order
// can change without leaving blank lines.
void AddProjectInfo(std::string& text) {
    const DeviceFacts& device = Device::Facts();
    text += fmt::format("{}: <b>{}</b>\n", device.identifier, device.version);
    text += fmt::format("{}: <b>{}</b> Framework: <b>{}</b> Ads SDK: <b>{}</b>\n", device.engine_name,
                        device.engine_version, kFrameworkVersion, Advertising::CurrentSdk().Version());
    text += fmt::format("Core: {}x{}hz {} RAM: {} GPU: {}", device.processor_count, device.processor_mhz,
                        device.operating_system, device.memory_mb, device.graphics_memory_mb);
}

void AddAdsInfo(std::string& text) {
    const Advertising::Settings& ads = Advertising::CurrentSdk().settings;
    text += fmt::format("\nAudience:<b>{}</b>|Inter delay:<b>{}</b>|Banner refresh:<b>{}</b>",
                        NameOf(ads.audience), ads.interstitial_interval, ads.banner_refresh_interval);
    text +=
        fmt::format("|LoadMode:<b>{}</b>|Consent:<b>{}</b>", NameOf(ads.loading_mode), NameOf(ads.consent));
}

std::string RateMeFacts() {
    RateMePlugin::RateMeOffer offer;
    if (offer.IsEmpty()) return "is <b>disabled!</b>";

    std::string facts = "after: <b>";
    for (const std::string& scene : offer.ScenesList()) facts += scene + " ";
    facts += "</b>scenes. ";
    // The largest float stands for an offer that has no interval and comes once per session;
    // printed as a number it would be unreadable.
    const float interval = offer.Interval({});
    if (interval == std::numeric_limits<float>::max()) return facts + "<b>Once per session</b>";
    return facts + fmt::format("With interval: <b>{}</b> sec", interval);
}

void AddSceneOffersInfo(std::string& text) {
    text += "\nRate Me ";
    // RateMeFacts builds its own string, so an exception halfway through leaves no partial facts
    // in the text, and the rest of the window is still built.
    try {
        text += RateMeFacts();
    } catch (const std::exception& error) {
        Utils::LogException(error, "");
        text += "is <b>not defined!</b>";
    }
}

void OpenStorePage() {
    Application::OpenUrl(ConstSettings::GetApplicationMarketURL());
}

// The helper is looked up rather than remembered, because it can outlive the window that added it.
// Switching off when there is none does nothing.
void ToggleTestHelper(ChangeToggle&, bool enabled) {
    if (enabled) {
        ServiceContainer::AddComponent<HiddenInformation::TestHelper>();
    } else if (auto* helper = World::Find<HiddenInformation::TestHelper>()) {
        helper->Destroy();
    }
}

void UnlockProgress(ChangeToggle&, bool unlocked) {
    JovSettings::isUnlockedProgress = unlocked;
}

void EnableMusic(ChangeToggle&, bool enabled) {
    AudioController::GetGroup(StreamGroup::MUSIC).Mute(!enabled);
}

void EnableAdsDebugging(ChangeToggle&, bool enabled) {
    Advertising::CurrentSdk().settings.debug_mode = enabled;
}

// Quits, so that the notification arrives while the game is closed.
void CallNotification() {
    NativeNotifications::Builder("Test Title", "Test message").DelaySeconds(10).Build();
    Application::RequestQuit();
}

// Over the whole width, with its top edge `depth` below the parent's.
void HangFromTop(UiRect& rect, float depth, float height, float pivot_x = 0.5f) {
    rect.SetPivot({pivot_x, 1});
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetAnchoredPosition({0, -depth});
    rect.SetSizeDelta({0, height});
}

}  // namespace

UiRect& HiddenWindow::CreateCanvas() {
    Canvas& canvas = CanvasConstructor::CreateCanvas(sceneName, Canvas::Space::overlay);
    canvas.order = kCanvasOrder;
    canvas.reference_size = Vec2(kCanvasSide);
    canvas.Fit();
    return UiRect::Of(canvas.Owner());
}

HiddenWindow& HiddenWindow::Open(std::string backToSceneName) {
    UiRect& canvas = CreateCanvas();
    return canvas.Owner().Add<HiddenWindow>(std::move(backToSceneName), canvas);
}

// The safe area is a share of the screen, so the strip above it is turned into canvas units: a top
// at 0.95 and a parent 700 high give an offset of 35.
HiddenWindow::HiddenWindow(std::string scene_to_return_to, UiRect& parent)
    : CanvasConstructor(sceneName, parent),
      backToSceneName(std::move(scene_to_return_to)),
      safeAreaTopOffset((1 - Device::Facts().safe_area.max.y) * parent.Size().y) {}

// The order matters. The control column sets the two banner toggles that CreateBannerPlace reads
// through RefreshBannerPlace, and CreateAdStateRows sets the manager and the listeners that
// ListenToAds subscribes. The height lives in the routine's own frame, so references to it stay
// valid across the waits.
Routine HiddenWindow::CreateGUI() {
    float contentHeight = safeAreaTopOffset + 5;
    baseObject->Add<UiImage>().color = {0, 0.208f, 0.208f};
    CreateMainContentViewRect(CreateMainContentView());
    CreateInfoText(contentHeight);
    co_await Wait::NextFrame();

    CreateControlColumn(contentHeight);
    co_await Wait::NextFrame();

    CreateAdStateRows(contentHeight);
    ListenToAds();
    CreateBannerPlace();
    // Only now is the full height known. With no safe area offset, 6 lines of text and 9 rows it
    // is 5 + 180 + 450 + 288 = 923.
    mainContentTran->SetSizeDelta({-rightScrollOffset, contentHeight});
}

// Sets mainContentTran and mainScrollRect, which the later builders use, so it must run before
// them.
UiRect& HiddenWindow::CreateMainContentView() {
    Handle<UiRect> view;
    mainContentTran = &AddRectView(*baseTran, 1000, view);
    mainScrollRect = &view->Owner().Require<ScrollView>();
    const Rect safe = Device::Facts().safe_area;
    view->Stretch({safe.min.x, kBannerShare}, {safe.max.x, 1});
    // Half the bar's width to the left. Together with the width that CreateGUI takes off at the
    // end, this leaves the right edge to the scroll bar.
    mainContentTran->SetAnchoredPosition({-rightScrollOffset / 2, 0});
    return *view;
}

void HiddenWindow::CreateMainContentViewRect(UiRect& view) {
    UiRect& track = AddObject("Scroll", view, {{1, 0}, {1, 1}}, {{0, 0}, {rightScrollOffset, 0}}, 1, 0.5f);
    track.Owner().Add<UiImage>().color = Color::White().WithAlpha(0.7f);
    UiRect& handle = AddObject("Handle", track, {{0, 0}, {1, 0}}, {}, 0.5f, 0.5f);
    handle.Owner().Add<UiImage>().color = {0.63f, 1, 0.63f};

    auto& bar = track.Owner().Add<ScrollBar>();
    bar.direction = UiDirection::bottom_to_top;
    bar.handle = &handle;
    mainScrollRect->SetVerticalBar(bar);
}

UiText& HiddenWindow::CreateTextInfoView(float contentHeight) {
    UiText& text = AddText(*mainContentTran, {{0, 1}, {1, 1}}, {{0, -contentHeight}, {0, 0}}, 0.5f, 1);
    text.color = Color::White();
    text.style.size = kInfoLineHeight;
    text.style.vertical_align = TextVerticalAlign::top;
    text.style.outline = 1;
    return text;
}

// Moves contentHeight on by one row, so successive calls stack downwards: a row at 600 puts the
// next one at 632.
UiText& HiddenWindow::CreateInfoFiled(const std::string& objName, float& contentHeight) {
    UiRect& row = AddObject(objName, mainContentTran->Owner());
    HangFromTop(row, contentHeight, kInfoRowHeight);
    contentHeight += kInfoRowHeight;

    UiText& text = AddText(row, {0.05f, 0}, {1, 1}, 0);
    text.color = Color::White();
    text.style.align = TextAlign::left;
    return text;
}

void HiddenWindow::CreateInfoText(float& contentHeight) {
    UiText& info = CreateTextInfoView(contentHeight);
    AddProjectInfo(info.text);
    AddAdsInfo(info.text);
    AddSceneOffersInfo(info.text);
    info.text += "\n" + NativeNotifications::GetAllNotifications().value_or("");

    // The height comes from the line breaks, plus one for the last line, which has none: 5 breaks
    // give 6 lines and 180 units. A line that wraps is not counted as two.
    const float height = kInfoLineHeight * static_cast<float>(std::ranges::count(info.text, '\n') + 1);
    info.Rectangle().SetSizeDelta({0, height});
    contentHeight += height;
}

// The column's height is fixed, so a further row in it has to share the 450 units or the constant
// must grow. The rows below start after it.
void HiddenWindow::CreateControlColumn(float& contentHeight) {
    UiRect& column = AddVertical(*mainContentTran);
    HangFromTop(column, contentHeight, kControlsHeight, 0);
    CreateUtilsHorizontalView(column);
    CreateGameplayHorizontalView(column);
    CreateAdsControllsHorizontalView(column);
    contentHeight += kControlsHeight;
}

void HiddenWindow::CreateUtilsHorizontalView(UiRect& column) {
    UiRect& row = AddHorizontal(column);
    AddButton(row, "Rate app", &OpenStorePage);
    AddToggle(row, "Test Helper", World::Find<TestHelper>() != nullptr, &ToggleTestHelper);
    AddToggle(row, "Unlock progress", JovSettings::isUnlockedProgress, &UnlockProgress);
    AddButton(row, "Clear data", &Preferences::Clear);
    AddButton(row, "Close", {this, &HiddenWindow::CloseWindow});
}

void HiddenWindow::CreateGameplayHorizontalView(UiRect& column) {
    UiRect& row = AddHorizontal(column);
    // The toggle speaks of music being on and the group of being muted, so the value is inverted
    // here and again in EnableMusic.
    AddToggle(row, "Enable Music", !AudioController::GetGroup(StreamGroup::MUSIC).IsMuted(), &EnableMusic);
    debugToggle =
        &AddToggle(row, "Debug Ads", Advertising::CurrentSdk().settings.debug_mode, &EnableAdsDebugging);
    AddButton(row, "Test Push", &CallNotification);
}

// The interval belongs to the SDK's shared settings and would stay at 0 for the game if it were
// not written back. The subscriptions are dropped before the scene goes, and the delayed call uses
// a function that needs no window, since this one is gone by then.
void HiddenWindow::CloseWindow() {
    Advertising::CurrentSdk().settings.interstitial_interval = interstiitalInterval;
    ReleaseAdTools();
    AdsManager::ResetLastInterstitialTime();
    Stage::LoadNextFrame(backToSceneName);
    DelayedCallHandler::Invoke(&AdsManager::RefreshSmallBannerForCurrentScene, kBannerRefreshDelay, false,
                               true);
}

}  // namespace Jov
