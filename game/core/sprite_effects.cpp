/*
 * Small tween effects that draw the eye: a pulse, a blink and a wobble. The endless ones keep
 * their tween in a field, because a repeating tween runs until it is killed. Starting one again
 * first kills the earlier tween.
 */
#include "game/core/sprite_effects.h"

#include "game/core/pulse.h"

namespace game {
namespace {

constexpr float kPulseScale = 1.5f;
constexpr float kPulseSeconds = 0.75f;
constexpr float kFirstSwellSeconds = 0.5f;

}  // namespace

void AnimButton::Describe(Schema& schema) {
    schema.Operation("Animate", this, &AnimButton::Animate);
    schema.Operation("StopAnimate", this, &AnimButton::StopAnimate);
}

void AnimButton::OnFirstFrame() {
    Animate();
    first_swell_ = Tween::Scale(Owner(), kPulseScale, kFirstSwellSeconds);
}

void AnimButton::Animate() {
    m_ButtonAnim.Kill();  // or nothing could stop the earlier pulse
    m_ButtonAnim = Pulse(Owner(), kPulseScale, kPulseSeconds);
}

void AnimButton::StopAnimate() {
    // Both tweens work on the same scale, so stopping only the pulse would leave the first swell
    // running.
    m_ButtonAnim.Kill();
    first_swell_.Kill();
}

void Blinking::Describe(Schema& schema) {
    schema.Optional("speedBlinking", speedBlinking);
    schema.Operation("TurnOn", this, &Blinking::TurnOn);
    schema.Operation("TurnOff", this, &Blinking::TurnOff);
}

void Blinking::OnLoaded() {
    // A length of zero or less cannot time a fade, so half a second replaces it.
    if (speedBlinking <= 0) speedBlinking = kDefaultSeconds;
}

void Blinking::OnFirstFrame() {
    currentRenderer().color.a = 0;
}

void Blinking::TurnOn() {
    tween.Kill();
    tween = Tween::Fade(currentRenderer(), 1, speedBlinking).YoyoForever();
}

void Blinking::TurnOff() {
    tween.Kill();
    // Fades out from whatever alpha the blink had reached; a sprite that is already clear needs no
    // tween.
    if (currentRenderer().color.a != 0) Tween::Fade(currentRenderer(), 0, speedBlinking);
}

void Shake::OnEnable() {
    Tween::ShakeScale(Owner(), /*seconds=*/0.5f, /*strength=*/0.1f, /*vibrato=*/3, /*randomness=*/90);
}

}  // namespace game
