/*
 * Plays the workshop's sounds for a mistake and for the trash, and its reward of one sound with
 * two particle effects.
 */
#include "game/stations/workshop/feedback.h"

#include "framework/audio/audio_controller.h"

namespace game::Workshop {
namespace {

constexpr int kTakes = 3;

// Takes are numbered from 1, so "trash" may become "trash_2".
void PlayAnyTake(std::string_view sound) {
    Jov::AudioController::PlaySound(fmt::format("{}_{}", sound, Random::Range(1, kTakes + 1)));
}

}  // namespace

void PlayTrashSound() {
    PlayAnyTake("trash");
}

void PlayMistakeSound() {
    PlayAnyTake("mistake");
}

void Applause::Describe(Schema& schema) {
    schema.Required("wellDone", wellDone);
    schema.Required("stars", stars);
}

void Applause::Play() const {
    Jov::AudioController::PlaySound("StarsSound");
    wellDone->Play();
    stars->Play();
}

}  // namespace game::Workshop
