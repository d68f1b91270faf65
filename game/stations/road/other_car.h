#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/stations/road/lane_order.h"

namespace game {

// A slow car for the player to overtake. It can be hit once each time it is switched on.
class OtherCar final : public Component, public TriggerListener {
public:
    static Event<>& onHitCar();

    void SetLayer(int lane);
    void GameOver() { isGameOver = true; }
    // Ends the hit reaction: without its collider nothing else would remove the car.
    void HideCar() { Owner().SetActive(false); }

    void OnTriggerEnter(Collider& other) override;
    void Describe(Schema& schema) override;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void TakeHit();

    float speed = 0;
    CarRenderers renderers_;
    Handle<Collider> destroiColl;
    Handle<Collider> carCollider;  // the player's
    Handle<Animator> carAnimator;
    bool isGameOver = false;
};

}  // namespace game
