/*
 * Feeds orders to a mixer and measures the samples it returns, without a sound device. The fixture
 * mixes in blocks of a hundredth of a second and keeps the last sample between calls, so waves and
 * jumps are also tracked across blocks.
 */
#include "engine/audio/mixer.h"

#include "tests/support/support.h"

namespace test {
namespace {

using State = VoiceOrder::State;

// The clip is half a second of 200 Hz at half of full scale.
class Mixing : public testing::Test {
protected:
    // Returns the peak of the last hundredth of a second.
    float Listen(int hundredths, bool frames_run = true) {
        float peak = 0;
        for (std::vector<Vec2> block(Mixer::kRate / 100); hundredths > 0; --hundredths) {
            if (frames_run) mixer.KeepAwake();
            mixer.Mix(block);
            peak = 0;
            for (const Vec2& sample : block) {
                peak = std::max(peak, std::abs(sample.y));
                largest_jump = std::max(largest_jump, std::abs(sample.y - last));
                // A rise through 0.1 counts as one wave.
                waves += last < 0.1f && sample.y >= 0.1f;
                last = sample.y;
            }
        }
        return peak;
    }
    void Order(State state) {
        tone.state = state;
        mixer.Order(1, tone);
    }

    Mixer mixer;
    VoiceOrder tone{.clip = SoundClip::Find("Test/tone")};
    float last = 0, largest_jump = 0;
    int waves = 0;
};

TEST_F(Mixing, PlaysTheWholeClipAtItsPitchThoughTheGameIsAhead) {
    tone.pitch = 2;
    tone.gain = 0.5f;
    Order(State::Playing);
    EXPECT_NEAR(Listen(15), 0.25f, 0.02f);
    Order(State::Ending);
    // At double pitch the clip lasts 0.25 s, the 15 and 10 hundredths heard so far, so Ending lets
    // it finish.
    EXPECT_GT(Listen(10), 0.2f);
    EXPECT_EQ(Listen(2), 0);
    // 200 Hz for half a second makes 100 waves, so none were lost.
    EXPECT_EQ(waves, 100);
}

TEST_F(Mixing, LoopsHoldsAndStopsWithoutAClick) {
    tone.loop = true;
    tone.pitch = 1.12f;  // so that the changes fall inside a wave
    for (const State state : {State::Playing, State::Held, State::Playing, State::Stopped}) {
        Order(state);
        // 0.71 s outlasts the clip, so it must loop.
        EXPECT_NEAR(Listen(71), state == State::Playing ? 0.5f : 0, 0.03f);
    }
    EXPECT_LT(largest_jump, 0.05f);
}

TEST_F(Mixing, NeverClipsAndFallsSilentWhileNoFramesRun) {
    tone.loop = true;
    for (int voice = 0; voice < 8; ++voice) mixer.Order(voice, tone);
    // Eight voices of 0.5 would add up to 4.
    EXPECT_NEAR(Listen(10), 0.95f, 0.01f);
    EXPECT_EQ(Listen(50, false), 0);
    EXPECT_GT(Listen(5), 0.9f);
}

}  // namespace
}  // namespace test
