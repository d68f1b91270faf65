/*
 * Holds the clocks that BeginFrame advances. Unscaled time is computed from the frame count, so it
 * gathers no rounding error, while game time adds up scaled frames.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <optional>

namespace engine::Time {
namespace {

std::int64_t frame = 0;
double now = 0;
float delta = kFrameSeconds;
float scale = 1;
std::optional<Date> simulated_start;

Date::duration Played() {
    return std::chrono::round<Date::duration>(std::chrono::duration<double>(UnscaledNow()));
}

}  // namespace

double Now() {
    return now;
}

float Delta() {
    return delta;
}

double UnscaledNow() {
    return static_cast<double>(frame) / kFramesPerSecond;
}

std::int64_t Frame() {
    return frame;
}

float Scale() {
    return scale;
}

void SetScale(float new_scale) {
    scale = std::max(new_scale, 0.0f);
}

Date Today() {
    return simulated_start ? *simulated_start + Played() : std::chrono::system_clock::now();
}

void SimulateCalendar(Date date) {
    // Subtracts the time already played, which Today adds back: after 120 frames the stored start
    // is two seconds before `date`.
    simulated_start = date - Played();
}

void BeginFrame() {
    ++frame;
    delta = kFrameSeconds * scale;
    now += static_cast<double>(scale) / kFramesPerSecond;
}

}  // namespace engine::Time
