#pragma once

#include "engine/render/sprite_renderer.h"
#include "game/game.h"

namespace game {

// A hand that comes down on its point, stays pressed for `seconds` and lifts, over and over while it
// is active: for a key that works only while it is held. A child copies how long it holds, so whoever
// knows how long the key's job takes sets the hold, and the child lets go when the job is done.
class HoldingHand final : public Component {
public:
    void Describe(Schema& schema) override;

    void HoldFor(float seconds) { seconds_ = std::max(seconds, 0.f); }

private:
    void OnEnable() override;
    void OnUpdate() override;
    void Pose();

    Handle<SpriteRenderer> picture_;  // its origin is the fingertip
    Handle<Object> ripple_;           // shown while it presses
    SpriteRef pressed_;
    float seconds_ = 6;
    SpriteRef up_;
    float clock_ = 0;
};

}  // namespace game
