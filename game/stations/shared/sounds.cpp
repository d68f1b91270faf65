#include "game/stations/shared/sounds.h"

#include "game/game.h"

namespace game {
namespace {

using Jov::AudioController;

constexpr int kTakes = 3;

void PlayAnyTake(std::string_view sound) {
    AudioController::PlaySound(fmt::format("{}_{}", sound, Random::Range(1, kTakes + 1)));
}

}  // namespace

void PlayStarsSound() {
    AudioController::PlaySound("StarsSound");
}

void PlayMistakeSound() {
    PlayAnyTake("mistake");
}

void PlayTrashSound() {
    PlayAnyTake("trash");
}

void PlayLooped(const std::string& sound, float volume, Jov::StreamGroup group) {
    AudioController::PlaySound(sound, group, volume, /*loop=*/true);
}

}  // namespace game
