#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/game.h"

namespace game {

// One spot on the truck: the gun foams it, the roller turns its foam into water, the brush dries it.
// Both pictures start active, at scale 0.
class BubbleWash final : public Component, public TriggerListener {
public:
    static Event<>& OnBubbleActive();
    static Event<>& OnBubbleDeActive();
    static Event<>& OnWaterAcvive();
    static Event<>& OnWaterDeActive();

    // Each does nothing if the spot is that way already.
    void ActiveBubble();
    void DeActiveBubble();
    void ActiveWater();
    void DeActiveWater();

    bool HasFoam() const { return isBubbleActive; }
    bool HasWater() const { return isWaterActive; }

    void Describe(Schema& schema) override;

private:
    void OnFirstFrame() override;
    void OnTriggerEnter(Collider& other) override;

    void Wobble();
    void Trickle();

    Handle<Object> _spriteBubble, _spriteWater;
    bool isBubbleActive = false;
    bool isWaterActive = false;
    Handle<Animator> BuubleAnim;
};

}  // namespace game
