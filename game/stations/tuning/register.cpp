/*
 * Fills the component registry for the tuning station, pairing each type with a string that spells
 * its name as seen from inside game. The strings are typed by hand, so renaming a type leaves its
 * string as it was unless that is edited too.
 */
#include "game/stations/tuning/register.h"

#include "game/stations/tuning/coach.h"
#include "game/stations/tuning/game_manager.h"

namespace game {

void RegisterTuning() {
    Registry::AddComponent<PaintingTexture>("PaintingTexture");
    // Differs from the entry above only by its prefix, which keeps the two strings distinct.
    Registry::AddComponent<Painting::PaintingTexture>("Painting::PaintingTexture");
    Registry::AddComponent<SprayHelper>("SprayHelper");
    Registry::AddComponent<Tuning::GameManager>("Tuning::GameManager");
    Registry::AddComponent<Tuning::Worker>("Tuning::Worker");
    Registry::AddComponent<Tuning::DetailsManager>("Tuning::DetailsManager");
    Registry::AddComponent<Tuning::Car>("Tuning::Car");
    Registry::AddComponent<Tuning::ExampleManager>("Tuning::ExampleManager");
    Registry::AddComponent<Tuning::TuningManager>("Tuning::TuningManager");
    Registry::AddComponent<Tuning::PaintingManager>("Tuning::PaintingManager");
    Registry::AddComponent<Tuning::WheelsManager>("Tuning::WheelsManager");
    Registry::AddComponent<Tuning::AerographyManager>("Tuning::AerographyManager");
    Registry::AddComponent<Tuning::SprayTuning>("Tuning::SprayTuning");
    Registry::AddComponent<Tuning::Coach>("Tuning::Coach");
}

}  // namespace game
