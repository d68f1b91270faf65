#pragma once

#include <algorithm>
#include <chrono>

#include "engine/core/time.h"

namespace engine {

// Tells a window when frames and pictures are due, so that a slow display drops pictures, not logic.
class Pacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit Pacer(Clock::time_point now) : next_frame_(now), next_picture_(now) {}

    // Forgets the time that has passed: a load, or a stay in the background.
    void Restart(Clock::time_point now) { next_frame_ = now; }

    // True once for each frame that is due.
    bool TakeFrame(Clock::time_point now) {
        next_frame_ = std::max(next_frame_, now - kLongestCatchUp);
        if (next_frame_ > now + kSlack) return false;
        next_frame_ += kFrame;
        return true;
    }

    // A rate that is not positive sets no limit.
    bool TakePicture(Clock::time_point now, int pictures_a_second) {
        if (next_picture_ > now + kSlack) return false;
        next_picture_ = pictures_a_second > 0 ? now + kSecond / pictures_a_second : now;
        return true;
    }

    Clock::time_point WakeTime() const { return next_frame_ - kSlack / 2; }

private:
    static constexpr std::chrono::nanoseconds kSecond = std::chrono::seconds(1);
    static constexpr auto kFrame = kSecond / Time::kFramesPerSecond;
    // Keeps one frame to each picture of a 60 Hz display.
    static constexpr auto kSlack = kFrame / 2;
    // After a longer stall the game carries on where it was instead of racing to catch up.
    static constexpr auto kLongestCatchUp = 12 * kFrame;

    Clock::time_point next_frame_;
    Clock::time_point next_picture_;
};

}  // namespace engine
