/*
 * Saves screenshots as PNG files on two hotkeys. The plain key captures the screen at once as it
 * is. The other starts a routine that resizes the screen to one resolution after another, captures
 * each and then restores the size. `canGetShot` links the key handler and the routine, so that one
 * series runs at a time.
 */
#include "framework/utility/screen_shoot_taker.h"

#include <fmt/chrono.h>

#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "framework/core/coroutine_handler.h"

namespace Jov::Utility {
namespace {

std::string AnnounceShot() {
    const std::time_t now = std::chrono::system_clock::to_time_t(Time::Today());
    const std::string base_name = fmt::format("Sccreenshot_{:%H-%M-%S}", fmt::localtime(now));
    Log::Info("Screen shot taken: " + base_name);
    return base_name;
}

// Guarded, so that a series always puts the screen back.
void SaveShot(const std::string& name, int scale) {
    Guarded([&] {
        if (!Graphics::Capture(scale).SavePng(name + ".png")) Log::Error("Cannot write " + name + ".png");
    });
}

}  // namespace

std::shared_ptr<ScreenShootTaker> ScreenShootTaker::Create(const KeyCode& resizedCapture,
                                                           const KeyCode& notResizedCapture,
                                                           bool lockingAspects) {
    const std::shared_ptr<ScreenShootTaker> taker(new ScreenShootTaker);
    taker->lockingAspects = lockingAspects;
    if (notResizedCapture.empty()) return taker;
    taker->resizedCaptureHotkey = resizedCapture;
    // The listener gets a plain pointer, so watching the keys does not keep the taker alive.
    KeyListener::AddKey(resizedCapture, {taker.get(), &ScreenShootTaker::TakeScreenShot});
    taker->defaultCaptureHotkey = notResizedCapture;
    KeyListener::AddKey(notResizedCapture, {taker.get(), &ScreenShootTaker::TakeDefaultScreenShot});
    return taker;
}

void ScreenShootTaker::TakeScreenShot(const KeyCode& key) {
    if (key != resizedCaptureHotkey || !canGetShot) return;
    canGetShot = false;
    // The routine holds a shared pointer, so a series that has begun is finished even if the owner
    // lets the taker go.
    CoroutineHandler::Start(TakeSeries(shared_from_this()));
}

void ScreenShootTaker::TakeDefaultScreenShot(const KeyCode& key) {
    if (key != defaultCaptureHotkey) return;
    // A shot at 14:05:09 on a 1280 by 720 screen is saved as "Sccreenshot_14-05-09(1280x720).png".
    SaveShot(fmt::format("{}({}x{})", AnnounceShot(), Screen::Width(), Screen::Height()), 1);
}

Routine ScreenShootTaker::TakeSeries(std::shared_ptr<ScreenShootTaker> taker) {
    const std::string base_name = AnnounceShot();
    // Listeners are told before the first wait, so what they change can show in the pictures.
    taker->OnScreenShutter.CallGuarded(true);
    // Size and aspect are read before any resizing. Each entry is thus judged by the player's
    // screen and not by the size the previous entry left.
    const int width = Screen::Width();
    const int height = Screen::Height();
    const float aspect = Screen::Aspect();
    const bool horizontal = aspect > 1;
    co_await Wait::EndOfFrame();

    // The list is public and may change while the routine waits between frames, so it works on a
    // copy.
    const std::vector<ScreenResolution> series = taker->resolutions;
    for (const ScreenResolution& resolution : series) {
        if (!resolution.SetScreen(aspect, horizontal, taker->lockingAspects)) continue;
        // A frame has to be drawn at the new size before it can be captured.
        co_await Wait::EndOfFrame();
        SaveShot(base_name + resolution.ToString(horizontal), resolution.scale);
        co_await Wait::EndOfFrame();
    }

    Screen::SetSize(width, height);
    taker->OnScreenShutter.CallGuarded(false);
    // Set last, so that a new series cannot start before the screen has its own size back and
    // measure a wrong one.
    taker->canGetShot = true;
}

}  // namespace Jov::Utility
