/*
 * Mixes the ordered voices into blocks of samples. Orders wait in an inbox until the next Mix
 * takes them, and damage found there waits in a list until LogFaults. These two are shared between
 * the threads under their own mutexes, and the sample count is atomic; the voices themselves are
 * touched by Mix alone.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {

using State = VoiceOrder::State;

// About 1/192, the share of the remaining difference that each sample closes.
constexpr float kGainGlide = 1 / (0.004f * Mixer::kRate);  // a jump in gain would click
constexpr float kInaudible = 1e-4f;
constexpr std::size_t kLongestEnding = Mixer::kRate / 4;
constexpr std::size_t kLongestFrameGap = Mixer::kRate * 3 / 10;  // well above a scene load
constexpr float kCeiling = 0.95f;
constexpr float kPeakDecay = 1 - 1 / (0.2f * Mixer::kRate);

}  // namespace

// A voice that starts midway fades in from silence, while one from the beginning keeps its full
// attack. The clip must not be null.
Mixer::Voice::Voice(const VoiceOrder& first)
    : order(first), stream_(first.clip->File()), gain_(first.start > 0 ? 0 : first.gain) {
    if (first.start > 0) stream_.Seek(first.start);
}

void Mixer::Voice::AddTo(std::span<Vec2> out, bool held) {
    if (order.state == State::Ending) ending_samples_ += out.size();
    // Ends a voice that has not drained within a quarter of a second, such as a looping one.
    if (ending_samples_ > kLongestEnding) order.state = State::Stopped;
    const bool runs = !held && (order.state == State::Playing || order.state == State::Ending);
    const float wanted = runs ? order.gain : 0;
    for (Vec2& sample : out) {
        // Returning before NextSample keeps the place in the clip, so a held voice resumes where
        // it fell silent.
        if (!runs && gain_ < kInaudible) return;
        gain_ = std::abs(wanted - gain_) < kInaudible ? wanted : Lerp(gain_, wanted, kGainGlide);
        sample += NextSample() * gain_;
    }
}

Vec2 Mixer::Voice::NextSample() {
    // between_ starts at 2, so the first call reads both neighbours.
    for (; between_ >= 1; --between_) {
        behind_ = std::exchange(ahead_, Vec2(0));
        if (drained_ && !order.loop) continue;
        drained_ = !stream_.Read(ahead_);
        if (drained_ && order.loop) {
            stream_.Seek(0);
            // Tried once, so a clip that gives nothing even from its start yields silence, not an
            // endless loop.
            drained_ = !stream_.Read(ahead_);
        }
    }
    const Vec2 sample = Lerp(behind_, ahead_, static_cast<float>(between_));
    // A clip of 24000 samples a second at pitch 1 moves by 0.5, so each of its samples spans two
    // of the output.
    between_ += double{order.pitch} * stream_.Rate() / kRate;
    return sample;
}

bool Mixer::Voice::IsOver() const {
    // A drained voice still ordered to play stays, silent, until its order changes.
    return order.state == State::Stopped ? gain_ < kInaudible : order.state == State::Ending && drained_;
}

bool Mixer::Voice::FoundDamage() {
    return Fault() && !std::exchange(found_damage_, true);
}

// The worst first: a file cut short may also have a hole before the cut.
const char* Mixer::Voice::Fault() const {
    if (!stream_.Decodes()) return "it cannot be decoded";
    if (stream_.CutShort()) return "it is cut short, and plays as far as it goes";
    if (stream_.SkippedAHole()) return "parts of it cannot be decoded and are skipped";
    return nullptr;
}

void Mixer::Order(std::uint64_t voice, const VoiceOrder& order) {
    const std::lock_guard lock(inbox_mutex_);
    VoiceOrder& waiting = inbox_.try_emplace(voice, order).first->second;
    // A newer order replaces a waiting one, but the voice has not begun yet, so the first start
    // still counts.
    const double start = waiting.start;
    waiting = order;
    waiting.start = start;
}

void Mixer::Mix(std::span<Vec2> out) {
    TakeOrders();
    const bool held = samples_since_frame_.fetch_add(out.size()) > kLongestFrameGap;
    std::ranges::fill(out, Vec2(0));
    for (auto& [id, voice] : voices_) {
        voice.AddTo(out, held);
        if (voice.FoundDamage()) {
            const std::lock_guard lock(faults_mutex_);
            damaged_.push_back({voice.order.clip, voice.Fault()});
        }
    }
    std::erase_if(voices_, [](const auto& entry) { return entry.second.IsOver(); });
    Limit(out);
}

void Mixer::LogFaults() {
    std::vector<Damage> found;
    {
        const std::lock_guard lock(faults_mutex_);
        // Swapped out under the lock, so that the device's thread does not wait for the logging.
        found.swap(damaged_);
    }
    for (const auto& [clip, fault] : found) {
        if (logged_.insert(clip).second) Log::Error(clip->File().string() + ": damaged: " + fault);
    }
}

void Mixer::TakeOrders() {
    std::map<std::uint64_t, VoiceOrder> orders;
    {
        const std::lock_guard lock(inbox_mutex_);
        orders.swap(inbox_);
    }
    for (const auto& [id, order] : orders) {
        // Held or Stopped for an unknown voice is dropped, as there is nothing to silence.
        const bool begins = order.state == State::Playing || order.state == State::Ending;
        if (begins || voices_.contains(id)) voices_.try_emplace(id, order).first->second.order = order;
    }
}

// Turns the whole mix down at a peak and slowly up again, where clipping would rasp.
void Mixer::Limit(std::span<Vec2> out) {
    for (Vec2& sample : out) {
        // Never below kCeiling, so the factor is at most 1 and quiet sound is not raised. A peak
        // of 1.9 halves both channels alike.
        peak_ = std::max({kCeiling, peak_ * kPeakDecay, std::abs(sample.x), std::abs(sample.y)});
        sample *= kCeiling / peak_;
    }
}

}  // namespace engine
