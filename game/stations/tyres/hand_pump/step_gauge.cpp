/*
 * Moves the needle one step for a Click and reports the percent when that step has been drawn. At
 * 100 or more it switches itself off, counts from zero again and brings the needle back a second
 * later.
 */
#include "game/stations/tyres/hand_pump/step_gauge.h"

#include "game/stations/tyres/wiring.h"

namespace game {
namespace {

constexpr int kFull = 100;
constexpr Range kStepPercents{1, kFull};  // with none the needle never gets there
constexpr float kStepSeconds = 0.2f;
constexpr float kSecondsAtFull = 1;

}  // namespace

void Manometer::Describe(Schema& schema) {
    schema.Required("arrow", arrow);
    schema.Optional("step", step, kStepPercents);
    schema.Optional("manometerBackStartPosition", manometerBackStartPosition);
    schema.Operation("rotate", this, &Manometer::rotate);
}

void Manometer::OnFirstFrame() {
    startAngle = arrow->LocalAngle();
    // From 134 degrees with a step of 10 percent this is 26.8, cut to 26. Click sends the last
    // step straight to the opposite angle, which makes up for the lost fractions.
    stepAngle = static_cast<int>(startAngle * 2 * static_cast<float>(step) / kFull);
}

void Manometer::Click() {
    if (!on || manometerBackStartPosition) return;
    executionPercentage += step;
    const float target =
        executionPercentage >= kFull ? -startAngle : arrow->LocalAngle() - static_cast<float>(stepAngle);
    Tween::RotateLocal(*arrow, target, kStepSeconds).OnComplete({this, &Manometer::FinishStep});
}

void Manometer::FinishStep() {
    LimitEvent(executionPercentage);
    if (executionPercentage < kFull) return;
    on = false;
    executionPercentage = 0;
    tyres::Later(kSecondsAtFull, {this, [this] { rotate(startAngle); }});
}

}  // namespace game
