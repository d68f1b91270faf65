#pragma once

#include <chrono>
#include <cstdint>

// Logic advances in fixed frames, so "real" time here is frames played, not the wall clock.
namespace engine::Time {

inline constexpr int kFramesPerSecond = 60;
inline constexpr float kFrameSeconds = 1.0f / kFramesPerSecond;
inline constexpr float kPhysicsStepSeconds = 1.0f / 50;
// Slack for comparing sums of frames with a duration, so that 0.5 s is 30 frames and never 31.
inline constexpr double kTolerance = 1e-4;

double Now();  // game time: stands still while the scale is 0
float Delta();
double UnscaledNow();
inline float UnscaledDelta() {
    return kFrameSeconds;
}
std::int64_t Frame();

float Scale();
void SetScale(float scale);  // counts from the next frame

// The calendar: the only source of dates. Unless one is set, it is the system's.
using Date = std::chrono::system_clock::time_point;
Date Today();
// From now on the calendar runs with unscaled time, starting at `date`.
void SimulateCalendar(Date date);

void BeginFrame();  // for the frame loop

}  // namespace engine::Time
