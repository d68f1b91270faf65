#pragma once

#include <memory>

#include "framework/core/key_listener.h"
#include "framework/core/screen_resolution.h"

namespace Jov::Utility {

// A developer's tool: one key saves a screenshot into the working folder, another a series at the sizes
// that store pages ask for. It listens for as long as it is kept.
class ScreenShootTaker final : public Tracked, public std::enable_shared_from_this<ScreenShootTaker> {
public:
    // Without a key for the plain capture, neither key is watched.
    static std::shared_ptr<ScreenShootTaker> Create(const KeyCode& resizedCapture,
                                                    const KeyCode& notResizedCapture, bool lockingAspects);

    // The fourth letter of the name is the Cyrillic Ka.
    void AddКesolution(ScreenResolution resolution) { resolutions.push_back(resolution); }
    void TakeScreenShot(const KeyCode& key);
    void TakeDefaultScreenShot(const KeyCode& key);

    std::vector<ScreenResolution> resolutions = {
        {1280, 720, 1}, {1104, 621, 2}, {1366, 1024, 2}, {1344, 621, 2}};
    Callback<bool> OnScreenShutter;  // true before a series, false after it
    bool lockingAspects = false;     // skip sizes of another shape than the screen's

private:
    ScreenShootTaker() = default;
    static Routine TakeSeries(std::shared_ptr<ScreenShootTaker> taker);

    KeyCode resizedCaptureHotkey;
    KeyCode defaultCaptureHotkey;
    bool canGetShot = true;
};

}  // namespace Jov::Utility
