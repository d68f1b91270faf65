#pragma once

#include "engine/animation/tween.h"
#include "engine/physics/body.h"
#include "engine/render/sprite_renderer.h"
#include "game/game.h"

namespace game {

// Pulses its object to a scale of 1.5 from its first frame on.
class AnimButton final : public Component {
public:
    void Animate();
    void StopAnimate();

    void Describe(Schema& schema) override;

private:
    void OnFirstFrame() override;

    Tween m_ButtonAnim;
    Tween first_swell_;
};

// Fades its object's sprite in and out while turned on. The sprite is clear from the first frame on.
class Blinking final : public Component {
public:
    void TurnOn();
    void TurnOff();

    void Describe(Schema& schema) override;

private:
    static constexpr float kDefaultSeconds = 0.5f;

    void OnLoaded() override;
    void OnFirstFrame() override;
    SpriteRenderer& currentRenderer() const { return Owner().Require<SpriteRenderer>(); }

    float speedBlinking = kDefaultSeconds;  // seconds for each fade
    Tween tween;
};

// Wobbles its object whenever it appears.
class Shake final : public Component {
private:
    void OnEnable() override;
};

// Keeps turning the Body on its object.
class Torque final : public Component {
public:
    void Describe(Schema& schema) override { schema.Optional("torque", torque); }

private:
    void OnFirstFrame() override { rb = &Owner().Require<Body>(); }
    void OnPhysicsStep() override { rb->AddTorque(torque * Time::kPhysicsStepSeconds); }

    float torque = 50;
    Handle<Body> rb;
};

}  // namespace game
