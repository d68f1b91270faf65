#pragma once

#include "engine/render/particle_emitter.h"
#include "game/game.h"

namespace game::Workshop {

// The reward for a finished step. A screen's manager calls Describe from its own.
struct Applause {
    void Play() const;
    void Describe(Schema& schema);

    Handle<ParticleEmitter> wellDone, stars;
};

}  // namespace game::Workshop
