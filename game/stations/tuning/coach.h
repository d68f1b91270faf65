#pragma once

#include "game/stations/tuning/mini_game_base.h"
#include "game/tutorial/finger_swipe.h"

namespace game::Tuning {

// Leads a child who cannot read through the mini-games: it shows the next move after a pause, and throws
// stars wherever the car gets something new. The games work without it.
class Coach final : public Component {
public:
    std::optional<Move> NextMove() const;

    void Describe(Schema& schema) override;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void Cheer(Vec2 place);

    std::vector<Handle<MiniGameBase>> games_;
    Handle<FingerSwipe> finger_;
    Handle<ParticleEmitter> stars_;
    float patience_ = 3;  // seconds
    float idle_ = 0;
    bool hinting_ = false;
};

}  // namespace game::Tuning
