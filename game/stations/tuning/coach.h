#pragma once

#include "game/stations/shared/guide.h"
#include "game/stations/tuning/mini_game_base.h"
#include "game/tutorial/idle_hint.h"

namespace game::Tuning {

// Leads a child who cannot read through the mini-games: it shows the next move when its IdleHint calls for
// one, and throws stars wherever the car gets something new. The games work without it.
class Coach final : public Guide {
public:
    std::optional<Move> NextMove() const override;

    void Describe(Schema& schema) override;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void Cheer(Vec2 place);

    std::vector<Handle<MiniGameBase>> games_;
    Handle<IdleHint> idle_;  // watches only while a game is being played
    Handle<ParticleEmitter> stars_;
};

}  // namespace game::Tuning
