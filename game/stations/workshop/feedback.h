#pragma once

#include "engine/render/particle_emitter.h"
#include "game/game.h"

// What every screen of the workshop answers with.
namespace game::Workshop {

void PlayTrashSound();
void PlayMistakeSound();

// The reward for a finished step. A screen's manager calls Describe from its own.
struct Applause {
    void Play() const;
    void Describe(Schema& schema);

    Handle<ParticleEmitter> wellDone, stars;
};

}  // namespace game::Workshop
