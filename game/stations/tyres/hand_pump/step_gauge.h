#pragma once

#include "game/game.h"

namespace game {

// The hand pump's gauge. Its needle sweeps from its starting angle to the opposite one, a step a stroke.
class Manometer final : public Component {
public:
    void Switch(bool state) { on = state; }
    void Click();
    void rotate(float value) { arrow->SetLocalAngle(value); }

    void Describe(Schema& schema) override;

    Event<int> LimitEvent;  // after every step, with the percent

private:
    void OnFirstFrame() override;
    void FinishStep();

    Handle<Object> arrow;
    int step = 10;  // percent
    int stepAngle = 0;
    int executionPercentage = 0;
    float startAngle = 0;
    bool on = false;
    bool manometerBackStartPosition = false;  // locks the needle
};

}  // namespace game
