#pragma once

#include "engine/ui/graphic.h"
#include "game/game.h"

namespace game {

// Counts the run down in game time and shows it on a dial.
class Timer final : public Component {
public:
    static constexpr float kRunSeconds = 30;

    inline static Handle<Timer> instance;

    float CurrentTime() const { return currentTime; }  // what is left; it goes on below 0
    float MaxTime() const { return maxTime; }
    float TimeInGame() const { return timeInGame; }  // the whole length of the run

    void StartTimer();
    // Does nothing once the run has its greatest length.
    void Extend(float seconds);

    void Describe(Schema& schema) override;

private:
    void OnCreate() override { instance = this; }
    void OnUpdate() override { currentTime -= Time::Delta(); }
    Routine TurnDial();

    float currentTime = kRunSeconds;
    float maxTime = 60;
    float timeInGame = kRunSeconds;
    Handle<UiImage> fillinTimer;
    Handle<Object> arrow;
    float i = 0;     // the dial's fill
    float rate = 0;  // fill a second
    RoutineHandle dial_;
};

}  // namespace game
