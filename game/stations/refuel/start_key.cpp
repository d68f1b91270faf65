/*
 * Switches the start key between a green, pulsing look and a red, still one. The pulse and the
 * settling are tweens on the same object, so Settle ends the old ones before it scales the key
 * back.
 */
#include "game/stations/refuel/start_key.h"

#include "engine/animation/tween.h"
#include "game/core/pulse.h"

namespace game {
namespace {

constexpr float kPulseScale = 1.2f;
constexpr float kPulseDelay = 2;
constexpr float kSettleSeconds = 0.3f;

}  // namespace

void StartKey::Describe(Schema& schema) {
    schema.Required("startButton", startButton);
    schema.Required("startButtonImage", startButtonImage);
    schema.Required("greenStartButton", greenStartButton);
    schema.Required("redStartButton", redStartButton);
}

void StartKey::ShowReady() {
    startButtonImage->sprite = greenStartButton;
    Pulse(*startButton, kPulseScale).Delay(kPulseDelay);
}

void StartKey::ShowIdle() {
    Settle();
    startButtonImage->sprite = redStartButton;
}

// Ends every tween on the key, a press animation included.
void StartKey::StopPulse() {
    Tween::KillAllOf(*startButton);
}

void StartKey::Settle() {
    StopPulse();
    Tween::Scale(*startButton, 1, kSettleSeconds);
}

}  // namespace game
