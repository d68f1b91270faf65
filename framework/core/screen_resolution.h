#pragma once

#include <string>

namespace Jov::Utility {

// A size for captures; `scale` multiplies both sides of the picture.
struct ScreenResolution {
    int width = 0;
    int height = 0;
    int scale = 1;

    std::string ToString(bool isHorizontal) const;
    // With `lock_aspects` it warns and refuses a size whose shape is far from `screenAspect`.
    bool SetScreen(float screenAspect, bool isHorizontal, bool lock_aspects) const;

    // The running game has no list of preview sizes to choose from.
    static void SetScreenResolution(int) {}
    static int GetResolutionIndex() { return 0; }
};

}  // namespace Jov::Utility
