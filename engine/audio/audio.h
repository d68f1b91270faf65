#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_source.h"

namespace engine {

// What all sound sources are heard through.
namespace Listener {

float Volume();
void SetVolume(float volume);  // clamped into 0 to 1
// Holds every source that does not ignore it.
bool IsPaused();
void SetPaused(bool paused);

}  // namespace Listener

void RegisterAudio();
// For the frame loop, late in each frame.
void AdvanceSounds();

// For the real game. Without a device it returns false and the game runs silent at the same pace.
// While no frames run, as in the background, the device falls silent by itself and keeps its place.
bool OpenSoundDevice();
// Before SDL is shut down.
void CloseSoundDevice();

}  // namespace engine
