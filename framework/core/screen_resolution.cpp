/*
 * Formats and applies a capture size, swapping its two sides when the picture is not horizontal.
 * Both methods take their sides from one helper, so they agree on which is across.
 */
#include "framework/core/screen_resolution.h"

#include "engine/render/screen.h"
#include "framework/framework.h"

namespace Jov::Utility {
namespace {

constexpr float kAspectTolerance = 0.1f;

std::pair<int, int> Sides(const ScreenResolution& size, bool isHorizontal) {
    return isHorizontal ? std::pair(size.width, size.height) : std::pair(size.height, size.width);
}

}  // namespace

std::string ScreenResolution::ToString(bool isHorizontal) const {
    const auto [across, down] = Sides(*this, isHorizontal);
    return fmt::format("({}x{})", across * scale, down * scale);
}

bool ScreenResolution::SetScreen(float screenAspect, bool isHorizontal, bool lock_aspects) const {
    const auto [across, down] = Sides(*this, isHorizontal);
    const float aspect = static_cast<float>(across) / static_cast<float>(down);
    // A 1920x1080 size has aspect 1.778; against a screen of 1.6 the gap is 0.178, so it is
    // refused before the screen is touched.
    if (lock_aspects && std::abs(aspect - screenAspect) > kAspectTolerance) {
        Log::Warning(
            fmt::format("The current aspect ratio[{}] is too different from the required ({}x{})[{}]",
                        screenAspect, across, down, aspect));
        return false;
    }
    Screen::SetSize(across, down);
    return true;
}

}  // namespace Jov::Utility
