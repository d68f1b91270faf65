/*
 * Fires the stars sound and both particle emitters together, using the references that Describe
 * took from the schema.
 */
#include "game/stations/workshop/applause.h"

#include "game/stations/shared/sounds.h"

namespace game::Workshop {

void Applause::Describe(Schema& schema) {
    schema.Required("wellDone", wellDone);
    schema.Required("stars", stars);
}

void Applause::Play() const {
    PlayStarsSound();
    wellDone->Play();
    stars->Play();
}

}  // namespace game::Workshop
