#include "game/stations/road/timer.h"

namespace game {

void Timer::Describe(Schema& schema) {
    schema.Required("fillinTimer", fillinTimer);
    schema.Required("arrow", arrow);
}

void Timer::StartTimer() {
    currentTime = kRunSeconds;
    rate = 1 / currentTime;
    i = 0;
    dial_.Stop();
    dial_ = StartRoutine(TurnDial());
}

void Timer::Extend(float seconds) {
    if (timeInGame >= maxTime) return;
    timeInGame += seconds;
    currentTime += seconds;
    i = rate = 1 / currentTime;
    // After an earlier bonus the dial is full a second before the time is up.
    if (!dial_) dial_ = StartRoutine(TurnDial());
}

Routine Timer::TurnDial() {
    while (i < 1) {
        i += Time::Delta() * rate;
        fillinTimer->fill.amount = std::min(i, 1.0f);
        arrow->SetLocalAngle(-360 * i);
        co_await Wait::NextFrame();
    }
}

}  // namespace game
