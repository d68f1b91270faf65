/*
 * Opens the default SDL output and lets it pull sound from a single Mixer. OpenSoundDevice
 * publishes that mixer through Mixer::OfDevice only once a device is open; before that, and after
 * CloseSoundDevice, OfDevice gives null. SDL calls Feed from a thread of its own.
 */
#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <utility>

#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kBufferSamples = 1024;

SDL_AudioDeviceID device = 0;
Mixer* device_mixer = nullptr;

void Feed(void* mixer, Uint8* bytes, int count) {
    // The count is in bytes, and a Vec2 is one left and right pair of floats: 8192 bytes are 1024
    // pairs.
    static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<Vec2*>(bytes), count / sizeof(Vec2)});
}

// The sound libraries that SDL tries write their failures to the terminal, in words for their own
// developers. While one of them looks for a device, what they write goes nowhere.
class Hushed {
public:
    Hushed() : kept_(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        // Without a kept copy stderr could not be restored, so it is then left as it is.
        if (kept_ >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
        if (nowhere >= 0) close(nowhere);
    }
    Hushed(const Hushed&) = delete;
    ~Hushed() {
        if (kept_ < 0) return;
        dup2(kept_, STDERR_FILENO);
        close(kept_);
    }

private:
    int kept_;
};

SDL_AudioDeviceID Open(Mixer& mixer) {
    const Hushed hushed;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
    const SDL_AudioSpec format{.freq = Mixer::kRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = kBufferSamples,
                               .callback = Feed,
                               .userdata = &mixer};
    // The last 0 allows no change of format: SDL converts for a device that differs, so Feed can
    // rely on pairs of floats.
    const SDL_AudioDeviceID opened = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (!opened) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return opened;
}

}  // namespace

Mixer* Mixer::OfDevice() {
    return device_mixer;
}

bool OpenSoundDevice() {
    // Static because SDL keeps its address as the callback's argument; a reopened device gets the
    // same mixer.
    static Mixer mixer;
    if (device) return true;
    device = Open(mixer);
    if (!device) {
        Log::Warning("no sound device; the game plays silent");
        return false;
    }
    device_mixer = &mixer;
    SDL_PauseAudioDevice(device, 0);
    return true;
}

void CloseSoundDevice() {
    if (!device) return;
    // Closing comes first, as it ends the calls to Feed; the zeroed id makes a second close return
    // early.
    SDL_CloseAudioDevice(std::exchange(device, 0));
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device_mixer = nullptr;
}

}  // namespace engine
