#pragma once

#include "engine/animation/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/money/checkout.h"

namespace game {

class FingerSwipe;

// Explains the checkout to a child who cannot read: the price is a row of holes that the money's
// pips fill, and after a pause a finger carries over a piece that fits.
class CheckoutGuide final : public Component {
public:
    // The top piece of the most valuable pile in the wallet that is not too much, or none.
    Object* NextPiece() const;

    void Describe(Schema& schema) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnCashReceived(float price, float paid);
    void ShowPips(float price, float paid);
    void StopHint();
    void AwaitHint();
    void ShowHint();

    Handle<Object> pips;  // its children, and theirs, are the fives and their pips
    SpriteRef hole, pip;
    Handle<FingerSwipe> finger;
    Handle<SpriteRenderer> carried;  // the piece under the finger, whose way leads over other piles
    float timeWait = 4;
    Handle<Skeleton> cashier;
    Handle<ParticleEmitter> stars;
    float owed_ = 0;
    Tween hint_timer_;
};

}  // namespace game
