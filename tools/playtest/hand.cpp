/*
 * Turns gestures into queued input events and reports the acts through `acted` as lines of text.
 * Place serves both Down and Move: it fixes the pixel, reports it and returns that same pixel for
 * the event, so the two cannot differ. Tap, Hold, Glide and Drag are coroutines made of Down, Move
 * and Up with waits between them.
 */
#include "tools/playtest/hand.h"

#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/render/screen.h"

namespace playtest {
namespace {

constexpr float kTapSeconds = 0.12f;
constexpr float kSettleSeconds = 0.15f;

}  // namespace

Vec2 Hand::Place(const char* verb, Vec2 point, int finger) {
    const Vec2 pixel = glm::clamp(glm::round(point), Vec2(0), Screen::Size());
    if (finger == 0) position_ = pixel;
    // The line counts y from the top: on a screen 720 high, a point at y 700 is written as 20.
    acted(fmt::format("{} {} {} {}", verb, pixel.x, Screen::Height() - pixel.y, finger));
    return pixel;
}

void Hand::Down(Vec2 at, int finger) {
    // Lifts the finger if it is still down, so that two downs never follow each other without an
    // up.
    Up(finger);
    down_.insert(finger);
    Input::Queue(InputEvent::FingerDown(Place("down", at, finger), finger));
}

void Hand::Move(Vec2 to, int finger) {
    if (IsDown(finger)) Input::Queue(InputEvent::FingerMove(Place("move", to, finger), finger));
}

void Hand::Up(int finger) {
    if (!down_.erase(finger)) return;
    acted(fmt::format("up {}", finger));
    Input::Queue(InputEvent::FingerUp(finger));
}

void Hand::LiftAll() {
    while (!down_.empty()) Up(*down_.begin());
}

void Hand::Key(const std::string& name) {
    acted("key " + name);
    Input::Queue(InputEvent::KeyDown(name));
    if (name.size() == 1) Input::Queue(InputEvent::Text(name));
}

void Hand::SetBackground(bool background) {
    acted(background ? "background" : "foreground");
    if (background) {
        // The fingers are forgotten without an up, so a later Move or Up for them does nothing.
        down_.clear();
        Input::Queue(InputEvent::FocusLost());
    }
    Application::NotifyFocused(!background);
    Application::NotifyPaused(background);
}

Routine Hand::Tap(Vec2 at) {
    return Hold(at, kTapSeconds);
}

Routine Hand::Hold(Vec2 at, float seconds) {
    Down(at);
    co_await Wait::RealSeconds(seconds);
    Up();
    co_await Wait::RealSeconds(kSettleSeconds);
}

Routine Hand::Glide(Vec2 to, float speed) {
    const Vec2 from = position_;
    const float step = speed * static_cast<float>(Screen::Height()) * Time::kFrameSeconds;
    // Rounding down makes the steps a little longer, not more: 25 pixels at 10 a frame become 2
    // frames of 12.5. At least one frame keeps the division valid and ends exactly on `to`.
    const int frames = std::max(1, static_cast<int>(Distance(from, to) / step));
    for (int frame = 1; frame <= frames; ++frame) {
        Move(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        co_await Wait::NextFrame();
    }
}

Routine Hand::Drag(Vec2 from, Vec2 to) {
    Down(from);
    co_await Wait::RealSeconds(kSettleSeconds);
    co_await Glide(to);
    co_await Wait::RealSeconds(kSettleSeconds);
    Up();
    co_await Wait::RealSeconds(kSettleSeconds);
}

}  // namespace playtest
