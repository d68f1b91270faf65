/*
 * Keeps the listener's volume and pause, and moves every sound source on once a frame before
 * waking the mixer.
 */
#include "engine/audio/audio.h"

#include <algorithm>

#include "engine/audio/mixer.h"
#include "engine/core/roster.h"
#include "engine/scene/registry.h"

namespace engine {
namespace {

float listener_volume = 1;
bool listener_paused = false;

}  // namespace

float Listener::Volume() {
    return listener_volume;
}

void Listener::SetVolume(float volume) {
    // Written so that a NaN, which fails the comparison, becomes 0 like a negative volume.
    listener_volume = volume > 0 ? std::min(volume, 1.0f) : 0;
}

bool Listener::IsPaused() {
    return listener_paused;
}

void Listener::SetPaused(bool paused) {
    listener_paused = paused;
}

void RegisterAudio() {
    Registry::AddComponent<SoundSource>("SoundSource");
}

void AdvanceSounds() {
    for (SoundSource* source : Roster<SoundSource>::All()) source->Advance();
    // Null while the game runs silent; the sources have advanced all the same.
    if (Mixer* mixer = Mixer::OfDevice()) {
        mixer->KeepAwake();
        mixer->LogFaults();
    }
}

}  // namespace engine
