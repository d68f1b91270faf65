#include "game/stations/shared/sounds.h"

#include "game/game.h"

namespace game {
namespace {

using Jov::AudioController;

constexpr int kTakes = 3;

void PlayAnyTake(std::string_view prefix) {
    AudioController::PlaySound(fmt::format("{}{}", prefix, Random::Range(1, kTakes + 1)));
}

}  // namespace

void PlayStarsSound() {
    AudioController::PlaySound("StarsSound");
}

void PlayMistakeSound() {
    PlayAnyTake("mistake_");
}

void PlayTrashSound() {
    PlayAnyTake("trash_");
}

void PlayLooped(const std::string& sound, float volume, Jov::StreamGroup group) {
    AudioController::PlaySound(sound, group, volume, /*loop=*/true);
}

}  // namespace game
