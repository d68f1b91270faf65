/*
 * Opens an SDL window with an OpenGL ES 3 context and plays the game in it. Each turn of Play
 * hands the waiting events to Input or Application, runs the frames that are due, draws at most
 * one picture and sleeps until the next frame. While the game is paused it waits for events
 * instead. Closing the window destroys the game's objects before the sound device and the context
 * go.
 */
#include "engine/loop/window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/loop/loop.h"
#include "engine/loop/pacer.h"
#include "engine/platform/application.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

using Clock = Pacer::Clock;

// Touch fingers are masked to numbers from 0 up, so the mouse can never be mistaken for one.
constexpr int kMouseFinger = -1;

// Call it straight after the SDL call that failed, as SDL_GetError tells of the latest error.
[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

struct Video {
    Video() {
        // SDL would otherwise report a touch as a mouse event too, or the reverse, and one press
        // would arrive twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        // The click that gives the window focus also reaches the game.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // Without a driver GLX ends the process with a page of X errors, where EGL fails in a way that
        // can be told in one line; the driver's own complaint would only be a second one.
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
        // The 0 keeps a value that the user has already set.
        setenv("EGL_LOG_LEVEL", "fatal", 0);
        // Wayland cannot be reached without this folder, and its library would say so on a line of its own.
        if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("cannot open the display");
    }
    ~Video() { SDL_Quit(); }
};

class Window {
public:
    explicit Window(const WindowOptions& options);
    ~Window();

    void Play();

private:
    Vec2 Size() const;
    Vec2 ToScreen(Vec2 from_top_left) const;
    void React(const SDL_Event& event);
    void React(const SDL_WindowEvent& event);
    void Draw();

    // The order matters: members are destroyed from the last to the first, so the context goes
    // before the window, and SDL quits after both.
    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_{nullptr, &SDL_DestroyWindow};
    std::unique_ptr<void, void (*)(SDL_GLContext)> context_{nullptr, &SDL_GL_DeleteContext};
};

Window::Window(const WindowOptions& options) {
    // SDL falls back on a driver without a screen, where the game would run unseen.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" && !SDL_getenv("SDL_VIDEODRIVER")) {
        throw std::runtime_error("cannot open the display: there is none");
    }
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    // In fullscreen this becomes the desktop's size; if that cannot be read, a plain window of the
    // requested size opens. The logical screen is cut from it further down: 2560 x 1080 gives 2520
    // x 1080, and 1000 x 1000 gives 1000 x 750.
    SDL_DisplayMode mode{.w = options.width, .h = options.height};
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen && SDL_GetDesktopDisplayMode(0, &mode) == 0)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   mode.w, mode.h, flags));
    if (!window_) Fail("cannot open a window with OpenGL ES 3");
    context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) Fail("OpenGL ES 3 is not available");
    SDL_GL_SetSwapInterval(1);
    Graphics::UseCurrentContext();

    // Scenes reach from 4:3 to 21:9; any other shape gets bars.
    Screen::SetSize(std::min(mode.w, mode.h * 21 / 9), std::min(mode.h, mode.w * 3 / 4));
    OpenSoundDevice();
}

Window::~Window() {
    // Dying components still run their hooks here, so sound and graphics must outlast them.
    ShutDown();
    CloseSoundDevice();
    Graphics::ReleaseContext();
}

void Window::Play() {
    Pacer pacer(Clock::now());
    while (!Application::IsQuitRequested()) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) React(event);
        if (Application::IsPaused()) {
            // With a null argument SDL leaves the event in its queue for the poll above. If
            // quitting has just been requested, there may be no further event to end the wait.
            if (!Application::IsQuitRequested()) SDL_WaitEvent(nullptr);
            pacer.Restart(Clock::now());
            continue;
        }

        const auto now = Clock::now();
        // The handle empties when a frame destroys this scene, which stops the catching up. As now
        // stays fixed during the loop, a long stall costs at most 13 frames: those due 12, 11 and
        // so on down to 0 frames ago.
        const Handle<Scene> scene = &World::ActiveScene();
        while (scene && pacer.TakeFrame(now)) RunFrame();
        if (pacer.TakePicture(now, Time::kFramesPerSecond)) Draw();
        if (!scene) pacer.Restart(Clock::now());          // loading is not game time
        std::this_thread::sleep_until(pacer.WakeTime());  // there may be no vsync
    }
    // Comes before the destructor, so the objects have not yet been destroyed by the shutdown.
    Application::NotifyQuitting();
}

void Window::Draw() {
    int width = 0, height = 0;
    // Counted in pixels, which on a high-density display can be more than the units of
    // SDL_GetWindowSize.
    SDL_GL_GetDrawableSize(window_.get(), &width, &height);
    Graphics::DrawFrame(width, height);
    SDL_GL_SwapWindow(window_.get());
}

Vec2 Window::Size() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return {width, height};
}

Vec2 Window::ToScreen(Vec2 from_top_left) const {
    const Vec2 size = Size();
    const Rect place = Screen::PlaceInWindow(size);
    // SDL counts y from the top, the screen from the bottom. If the picture fills an 800 x 600
    // window, the point (200, 150) becomes (200, 450) and then the fraction (0.25, 0.75).
    const Vec2 fraction = (Vec2(from_top_left.x, size.y - from_top_left.y) - place.min) / place.Size();
    // A point on the bars counts as the nearest edge of the screen.
    return glm::clamp(fraction, 0.0f, 1.0f) * Screen::Size();
}

std::string KeyName(SDL_Keycode key) {
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) return "enter";
    if (key == SDLK_AC_BACK) return "escape";
    std::string name = SDL_GetKeyName(key);
    std::ranges::transform(name, name.begin(), [](char letter) { return SDL_tolower(letter); });
    return name;
}

void Window::React(const SDL_Event& event) {
    // Keeps the low 31 bits, so the number fits an int and is not negative: 0x100000005 becomes 5.
    // Both lambdas read the finger part of the event union, so only the finger cases may call
    // them.
    const auto finger = [&] { return static_cast<int>(event.tfinger.fingerId & 0x7FFFFFFF); };
    // SDL gives a finger's place as fractions of the window; multiplied by its size they are in
    // the units of the mouse.
    const auto touched = [&] { return ToScreen(Vec2(event.tfinger.x, event.tfinger.y) * Size()); };
    switch (event.type) {
        case SDL_QUIT: return Application::RequestQuit();
        case SDL_WINDOWEVENT: return React(event.window);
        case SDL_APP_WILLENTERBACKGROUND: return Application::NotifyPaused(true);
        case SDL_APP_DIDENTERFOREGROUND: return Application::NotifyPaused(false);
        case SDL_FINGERDOWN: return Input::Queue(InputEvent::FingerDown(touched(), finger()));
        case SDL_FINGERMOTION: return Input::Queue(InputEvent::FingerMove(touched(), finger()));
        case SDL_FINGERUP: return Input::Queue(InputEvent::FingerUp(finger()));
        case SDL_TEXTINPUT: return Input::Queue(InputEvent::Text(event.text.text));
        case SDL_KEYDOWN:
            // Repeats are dropped, so a key held down counts as one press.
            if (!event.key.repeat) Input::Queue(InputEvent::KeyDown(KeyName(event.key.keysym.sym)));
            return;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_RIGHT)
                Input::Queue(InputEvent::KeyDown(Input::kRightMouseButton));
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return Input::Queue(
                InputEvent::FingerDown(ToScreen({event.button.x, event.button.y}), kMouseFinger));
        case SDL_MOUSEMOTION:
            // A mouse that moves without its left button is not a finger on the screen.
            if (!(event.motion.state & SDL_BUTTON_LMASK)) return;
            return Input::Queue(
                InputEvent::FingerMove(ToScreen({event.motion.x, event.motion.y}), kMouseFinger));
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) Input::Queue(InputEvent::FingerUp(kMouseFinger));
            return;
    }
}

void Window::React(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return Application::NotifyPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return Application::NotifyPaused(false);
        case SDL_WINDOWEVENT_FOCUS_GAINED: return Application::NotifyFocused(true);
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The finger may lift where this window never hears of it, so the touch is ended as
            // cancelled. Losing focus does not in itself pause the game here.
            Input::Queue(InputEvent::FocusLost());
            return Application::NotifyFocused(false);
    }
}

}  // namespace

void RunInWindow(const WindowOptions& options, const std::function<void()>& boot) {
    Window window(options);
    // Boot runs after the constructor, so the first scene loads with the context current and the
    // screen size set.
    boot();
    window.Play();
}

}  // namespace engine
