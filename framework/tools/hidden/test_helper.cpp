/*
 * Draws a movable button over the game, with run statistics, a time-scale slider and a log of
 * errors around it. Three paths feed it: log entries gather in errorsList as they arrive, Draw
 * counts pictures, and OnLateUpdate turns that count into a frame rate about once a second.
 * OnImmediate only displays the stored results. While the error log is open it replaces the other
 * controls and pointer events are switched off, so opening and closing must stay paired.
 */
#include "framework/tools/hidden/test_helper.h"

#include <algorithm>
#include <sstream>

#include "engine/core/utf8.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/stage.h"
#include "engine/ui/pointer_events.h"
#include "framework/ads/ads_manager.h"
#include "framework/audio/audio_controller.h"

namespace Jov {
namespace {

using TestHelper = HiddenInformation::TestHelper;

constexpr int kLettersPerLine = 55;
constexpr int kStackLinesKept = 3;
constexpr int kPoorFrameRate = 15;
constexpr int kGoodFrameRate = 50;
constexpr float kTimeScaleStep = 0.5f;
constexpr float kTimeScaleSteps = 6;

// The overlay's boxes are measured from the top, but the pointer from the bottom: on a screen 1000
// high, 200 becomes 800.
Vec2 PointerFromTop() {
    const Vec2 pointer = Input::PointerPosition();
    return {pointer.x, Screen::Size().y - pointer.y};
}

}  // namespace

// Fractions are cut off and minutes run on past an hour: 125.9 gives "02:05" and 3725 gives
// "62:05".
std::string TestHelper::ClockText(double seconds) {
    const int whole = static_cast<int>(seconds);
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

// From 50 upwards the text has no colour, from 15 to 49 it is orange, and below 15 it is red.
std::string TestHelper::FrameRateText(int frames_per_second) {
    const std::string text = fmt::format(" FPS: {}", frames_per_second);
    if (frames_per_second >= kGoodFrameRate) return text;
    return fmt::format("<color={}>{}</color>", frames_per_second < kPoorFrameRate ? "red" : "orange", text);
}

void TestHelper::Draw(Painter& painter) {
    ++pictures_since_sample_;
    ImmediateOverlay::Draw(painter);
}

void TestHelper::OnEnable() {
    ImmediateOverlay::OnEnable();
    const Vec2 screen = Screen::Size();
    // The width follows the longer side of the screen and the height the shorter. On 1920x1080 the
    // button is 124.8 by 64.8, and the font size is half that height, cut to 32.
    mainBtnRect = {0.01f * screen.x, 0.5f * screen.y, 0.065f * std::max(screen.x, screen.y),
                   0.06f * std::min(screen.x, screen.y)};
    systemInfoRect = {5, 0, 0.5f * screen.x, 0.5f * screen.y};
    font_size = std::trunc(mainBtnRect.height / 2);

    Listen(Log::Stream(), {this, &TestHelper::HandleLog});
    Listen(AdsManager::OnInterstitialShown(), {this, &TestHelper::AdsManager_OnInterstitialShown});
    // Rewarded advertisements share the interstitial handler, so the count on display covers both.
    Listen(AdsManager::OnRewardedShown(), {this, &TestHelper::AdsManager_OnInterstitialShown});
}

void TestHelper::OnDisable() {
    // An open log has pointer events switched off. Leaving without closing it would keep them off
    // for the rest of the program.
    if (openErrorsLog) CloseErrorsLog();
    ImmediateOverlay::OnDisable();
}

void TestHelper::OnLateUpdate() {
    DragMainButton();
    if (Time::UnscaledNow() > nextUpdateTime) TakeSample();
    ImmediateOverlay::OnLateUpdate();
}

// Adds a heading, up to three lines of the stack trace and a blank line. Empty trace lines do not
// use up the three. An error logged from here would come back to this handler.
void TestHelper::HandleLog(const Log::Entry& entry) {
    if (!entry.IsError()) return;
    ++errorsCount;
    AddErrorLine("-- ", entry.text);

    std::istringstream trace(entry.stack_trace);
    std::string line;
    for (int kept = 0; kept < kStackLinesKept && std::getline(trace, line);) {
        if (line.empty()) continue;
        AddErrorLine(" > ", line);
        ++kept;
    }
    errorsList += '\n';
}

void TestHelper::AddErrorLine(std::string_view prefix, std::string_view line) {
    // Counts characters, not bytes, for the extra lines that wrapping needs: 120 characters give
    // 120 / 55 = 2.
    additionalLine += static_cast<int>(Utf8::Length(line)) / kLettersPerLine;
    errorsList += fmt::format("{}{}\n", prefix, line);
}

void TestHelper::DragMainButton() {
    const Vec2 pointer = PointerFromTop();
    const Vec2 corner(mainBtnRect.x, mainBtnRect.y);
    const Rect button{corner, corner + Vec2(mainBtnRect.width, mainBtnRect.height)};
    if (Input::PointerPressed() && button.Contains(pointer)) {
        // Keeps the distance from the pointer to the button's centre, so the button does not jump
        // when gripped off-centre. With the centre at (100, 200) and the pointer at (90, 210) it
        // is (10, -10).
        startTouch = button.Center() - pointer;
        drag = true;
    }
    if (drag && Input::PointerHeld()) {
        const Rect moved = Rect::Around(pointer + startTouch, button.Size());
        mainBtnRect.x = moved.min.x;
        mainBtnRect.y = moved.min.y;
    }
    if (Input::PointerReleased()) drag = false;
}

void TestHelper::TakeSample() {
    // Unscaled time keeps the samples a second apart whatever the slider does to the time scale.
    nextUpdateTime = Time::UnscaledNow() + 1;
    // Logic always keeps its pace, so a slow device shows in the number of pictures it draws.
    lastFPS = pictures_since_sample_ > 0 ? std::min(pictures_since_sample_, Time::kFramesPerSecond)
                                         : Time::kFramesPerSecond;
    pictures_since_sample_ = 0;
    // Adds one per sample, which makes it a count of seconds only as long as samples are a second
    // apart.
    if (AdsManager::GetBannerVisible()) ++bannerVisibleTime;
    if (open) totalSystemInfo = SystemInfo();
}

std::string TestHelper::SystemInfo() const {
    constexpr auto kInterstitial = ADS::AdKind::Interstitial;
    const std::string banner = AdsManager::GetBannerVisible()
                                   ? fmt::format("{} sec visible", bannerVisibleTime)
                                   : fmt::format("HIDDEN (Total {} sec)", bannerVisibleTime);
    return fmt::format("Scene: <b>{}</b> : {:.0f} sec\nInter: {} (Count {}) {}\nBanner: {}\nTime: {}{}",
                       Stage::ActiveSceneName(), Stage::ActiveSceneAge(),
                       AdsManager::IsAdReady(kInterstitial) ? "Ready" : "Loading", interShownCount,
                       AdsManager::GetInfoLastActiveAd(kInterstitial), banner, ClockText(Time::UnscaledNow()),
                       FrameRateText(lastFPS));
}

void TestHelper::OnImmediate() {
    if (openErrorsLog) return ShowErrorsLog();

    ShowMainButton();
    if (open) {
        // Shows the text of the last sample rather than building a new one for each picture.
        Label(systemInfoRect, totalSystemInfo);
        ShowTimeScale();
    }
    if (errorsCount > 0) ShowErrorsButton();
}

void TestHelper::ShowMainButton() {
    if (PushButton(mainBtnRect, open ? "Hide" : std::to_string(lastFPS))) open = !open;
}

void TestHelper::ShowTimeScale() {
    Box box = mainBtnRect;
    box.x += 1.1f * box.width;
    box.width *= 3;
    // The slider counts in steps of 0.5, so its range of 0 to 6 means scales from 0 to 3. A
    // position of 3.7 is cut to 3 and sets 1.5.
    const float shown = Time::Scale() / kTimeScaleStep;
    const float chosen = HorizontalSlider(box, shown, 0, kTimeScaleSteps);
    if (chosen != shown) {
        Time::SetScale(std::trunc(chosen) * kTimeScaleStep);
        // The audio groups are told to follow the time scale once, at the first change; until then
        // they are left as they were.
        if (!std::exchange(firstChange, true)) {
            for (auto* group : AudioController::GetGroups()) group->SetHandleTimeScale(true);
        }
    }
    box.y -= box.height;
    Label(box, fmt::format("<b>Scale x{}</b>", Time::Scale()));
}

void TestHelper::ShowErrorsButton() {
    Box box = mainBtnRect;
    box.y += box.height + 3;
    box.width *= 2;
    if (PushButton(box, fmt::format("ERRORS: {}", errorsCount))) OpenErrorsLog();
}

void TestHelper::ShowErrorsLog() {
    const Vec2 screen = Screen::Size();
    scrollPosition = BeginScroll({5, 0, screen.x - 15, screen.y}, scrollPosition, errorContentRect.height);
    Box backdrop = errorContentRect;
    backdrop.width -= 20;
    const bool dismissed = PushButton(backdrop, "");
    Label(errorContentRect, errorContent);
    EndScroll();
    // Closing waits for EndScroll, so the scroll area is always ended and the text is not cleared
    // while it is being drawn.
    if (dismissed) CloseErrorsLog();
}

void TestHelper::OpenErrorsLog() {
    // A copy, so errors that arrive while the log is open do not outgrow the height computed
    // below. They appear at the next opening.
    errorContent = errorsList;
    const auto lines = std::ranges::count(errorContent, '\n');
    Log::Info(fmt::format("Font size = {}", font_size));
    Log::Info(std::to_string(lines));
    errorContentRect = {0, 0, 0.95f * Screen::Size().x, LineHeight() * (lines + additionalLine)};
    // Starts at the end of the text, where the newest errors are.
    scrollPosition = errorContentRect.height;
    PointerEvents::SetEnabled(false);
    openErrorsLog = true;
}

void TestHelper::CloseErrorsLog() {
    errorContent.clear();
    PointerEvents::SetEnabled(true);
    openErrorsLog = false;
}

}  // namespace Jov
