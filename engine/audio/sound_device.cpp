#include <SDL.h>
#include <utility>

#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"

namespace engine {
namespace {

constexpr int kBufferSamples = 1024;

SDL_AudioDeviceID device = 0;
Mixer* device_mixer = nullptr;

void Feed(void* mixer, Uint8* bytes, int count) {
    static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<Vec2*>(bytes), count / sizeof(Vec2)});
}

}  // namespace

Mixer* Mixer::OfDevice() {
    return device_mixer;
}

bool OpenSoundDevice() {
    static Mixer mixer;
    if (device) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    const SDL_AudioSpec format{.freq = Mixer::kRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = kBufferSamples,
                               .callback = Feed,
                               .userdata = &mixer};
    device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (!device) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    device_mixer = &mixer;
    SDL_PauseAudioDevice(device, 0);
    return true;
}

void CloseSoundDevice() {
    if (!device) return;
    SDL_CloseAudioDevice(std::exchange(device, 0));
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device_mixer = nullptr;
}

}  // namespace engine
