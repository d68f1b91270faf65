#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/ui/graphic.h"
#include "game/game.h"

namespace game {

// The coin count and the flash for bonus time.
class CanvasUI final : public Component {
public:
    void ShowEffectBonus();
    void UpdateCoins();

    void Describe(Schema& schema) override;

private:
    void OnEnable() override;
    void OnFirstFrame() override { coinsUI = 0; }
    void EndEffectBonus();

    Handle<Object> bonusTime;
    Handle<UiImage> panelBurn;
    Handle<UiText> textCoins;
    int coinsUI = 0;
};

// Active from the start, off the screen, so that it hears of the end.
class WinUiPanel final : public Component {
public:
    void ShowStats();
    void StartAnimBTN();

    void Describe(Schema& schema) override;

private:
    void OnEnable() override;

    Handle<UiText> timeText, coinsText;
    Handle<Object> winEffect, fade;
    Handle<Animator> btnAnim;
};

// Lets a skeleton idle when the run ends.
class AnimController final : public Component {
public:
    void SwitchAnim() { carAnim->SetAnimation(0, "Idle", true); }
    void Describe(Schema& schema) override { schema.Required("carAnim", carAnim); }

private:
    void OnEnable() override;

    Handle<Skeleton> carAnim;
};

// Lets the scene answer what happens to the car with calls of its own: sparkles, a jolt.
class RoadEffects final : public Component {
public:
    void Describe(Schema& schema) override;

private:
    void OnCreate() override;

    Event<> on_coin_, on_clock_, on_hit_;
};

}  // namespace game
