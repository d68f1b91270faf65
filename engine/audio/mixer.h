#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <span>
#include <vector>

#include "engine/audio/ogg_stream.h"
#include "engine/audio/sound_clip.h"

namespace engine {

// What a source wants to be heard.
struct VoiceOrder {
    // Ending: over by the game's clock, which the device follows a little later.
    enum class State { Playing, Held, Ending, Stopped };

    State state = State::Playing;
    const SoundClip* clip = nullptr;
    double start = 0;  // seconds; counts only in a voice's first order
    float gain = 1;
    float pitch = 1;
    bool loop = false;
};

// Turns orders into samples. Nothing flows back but the files it finds damaged, which are only logged,
// so the game is the same with it and without it.
// Order, KeepAwake and LogFaults are for the main thread, Mix for the device's.
class Mixer {
public:
    static constexpr int kRate = 48000;

    // The sound device's; none while the game runs silent.
    static Mixer* OfDevice();

    void Order(std::uint64_t voice, const VoiceOrder& order);
    // Once a frame. When the calls stay away, every voice is held.
    void KeepAwake() { samples_since_frame_ = 0; }
    // Once a frame: an error for each clip that the device found damaged, once a clip. The device's
    // thread may not log, so it only notes them.
    void LogFaults();

    void Mix(std::span<Vec2> out);

private:
    class Voice {
    public:
        explicit Voice(const VoiceOrder& first);

        void AddTo(std::span<Vec2> out, bool held);
        bool IsOver() const;
        // True once, when its clip turns out damaged: it cannot be decoded, it is cut short, or a hole
        // was skipped.
        bool FoundDamage();
        // What is wrong with its clip, for the log; none while nothing is.
        const char* Fault() const;

        VoiceOrder order;

    private:
        Vec2 NextSample();

        OggStream stream_;
        Vec2 behind_{0}, ahead_{0};  // the clip's samples around the present moment
        double between_ = 2;         // where between them; from 1 up, more must be read
        float gain_;
        bool drained_ = false;
        std::size_t ending_samples_ = 0;
        bool found_damage_ = false;
    };

    void TakeOrders();
    void Limit(std::span<Vec2> out);

    std::mutex inbox_mutex_;
    std::map<std::uint64_t, VoiceOrder> inbox_;
    std::atomic<std::size_t> samples_since_frame_ = 0;
    std::map<std::uint64_t, Voice> voices_;
    std::mutex faults_mutex_;
    struct Damage {
        const SoundClip* clip;
        const char* fault;
    };
    std::vector<Damage> damaged_;  // noted by the device, not yet logged
    std::set<const SoundClip*> logged_;
    float peak_ = 0;
};

}  // namespace engine
