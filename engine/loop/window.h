#pragma once

#include <functional>
#include <string>

namespace engine {

struct WindowOptions {
    std::string title;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
};

// Opens a window and the sound device, calls `boot` once the screen's size is known, and plays until
// the application quits. Throws std::runtime_error when there is no display or no OpenGL ES 3.
void RunInWindow(const WindowOptions& options, const std::function<void()>& boot);

}  // namespace engine
