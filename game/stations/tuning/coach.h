#pragma once

#include "game/stations/tuning/mini_game_base.h"
#include "game/tutorial/finger_swipe.h"
#include "game/tutorial/idle_hint.h"

namespace game::Tuning {

// Leads a child who cannot read through the mini-games: it shows the next move when its IdleHint calls for
// one, and throws stars wherever the car gets something new. The games work without it.
class Coach final : public Component {
public:
    std::optional<Move> NextMove() const;

    void Describe(Schema& schema) override;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void ShowMove();
    void HideMove();
    void Cheer(Vec2 place);

    std::vector<Handle<MiniGameBase>> games_;
    Handle<IdleHint> idle_;  // watches only while a game is being played
    Handle<FingerSwipe> dragging_hand_;
    Handle<Object> drag_goal_;
    Handle<Object> tapping_hand_;
    Handle<ParticleEmitter> stars_;
};

}  // namespace game::Tuning
