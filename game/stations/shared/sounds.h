#pragma once

#include "framework/audio/audio_controller.h"

// Sounds that mean the same at every station.
namespace game {

void PlayStarsSound();  // a step is done
void PlayMistakeSound();
void PlayTrashSound();

// A running tool. It sounds until it is stopped by name.
void PlayLooped(const std::string& sound, float volume = 1, Jov::StreamGroup group = Jov::StreamGroup::FX);

}  // namespace game
