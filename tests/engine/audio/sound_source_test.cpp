#include "engine/audio/audio.h"
#include "tests/support/support.h"

namespace test {
namespace {

using testing::ElementsAre;

SoundSource& PlayTone() {
    Build("[{name: Speaker, SoundSource: {clip: Test/tone, play_on_enable: true}}]");
    return At<SoundSource>("Speaker");
}

int FramesToEnd(const SoundSource& source) {
    int frames = 0;
    for (; source.IsPlaying() && frames < 1000; ++frames) RunFrames();
    return frames;
}

TEST(SoundClip, IsFoundByPathAndKnowsItsLength) {
    const auto clips = SoundClip::FindAll("Sounds/Test");
    ASSERT_EQ(clips.size(), 2);
    EXPECT_EQ(clips[1], SoundClip::Find("Test/tone"));
    EXPECT_EQ(clips[1]->Name(), "tone");
    EXPECT_FLOAT_EQ(clips[1]->Length(), 0.5f);
    EXPECT_EQ(SoundClip::Find("Sounds/../sounds/Test/tone"), nullptr);
    EXPECT_EQ(clips[0]->Length(), 0);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("broken.ogg")));
}

TEST(SoundSource, EndsByRealTimeAndPitchEvenWhenMuted) {
    SoundSource& source = PlayTone();
    source.mute = true;
    Time::SetScale(0);
    EXPECT_EQ(FramesToEnd(source), 30);
    EXPECT_EQ(source.Position(), 0);
    source.pitch = 2;
    source.Play();
    EXPECT_EQ(FramesToEnd(source), 15);
}

TEST(SoundSource, WaitsOutAPauseUnlessItIgnoresIt) {
    Listener::SetPaused(true);
    SoundSource& source = PlayTone();
    RunSeconds(1);
    EXPECT_TRUE(source.IsPlaying());
    source.ignore_listener_pause = true;
    RunFrames(12);
    source.SetPaused(true);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(source.Position(), 0.2f);
    source.SetPaused(false);
    EXPECT_EQ(FramesToEnd(source), 18);
}

TEST(SoundSource, IsTracedAsSetAfterItsStartAndStopsWithItsObject) {
    SoundSource& source = PlayTone();
    source.loop = true;
    source.volume = 0.25f;
    RunSeconds(2.25f);
    EXPECT_NEAR(source.Position(), 0.25f, 1e-4);
    const auto sounds = Traced("sound");
    ASSERT_EQ(sounds.size(), 1);
    EXPECT_EQ(std::get<double>(sounds[0].fields[1].value), 0.25);
    EXPECT_TRUE(std::get<bool>(sounds[0].fields[2].value));
    source.Owner().Destroy();
    RunFrames();
    EXPECT_THAT(Traced("stop", "name"), ElementsAre("tone"));
}

TEST(SoundSource, KeepsItsPaceWithADevice) {
    setenv("SDL_AUDIODRIVER", "missing", 1);
    EXPECT_FALSE(OpenSoundDevice());
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(OpenSoundDevice());
    EXPECT_EQ(FramesToEnd(PlayTone()), 30);
    CloseSoundDevice();
}

}  // namespace
}  // namespace test
