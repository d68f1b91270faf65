#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"
#include "engine/audio/ogg_stream.h"
#include "engine/scene/assets.h"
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

// Ogg pages carry a checksum, so a changed header must be sealed again to reach the decoder.
void Reseal(std::string& file, std::size_t page) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(file[at]); };
    std::size_t length = 27 + byte(page + 26);
    for (int segment = 0; segment < byte(page + 26); ++segment) length += byte(page + 27 + segment);
    file.replace(page + 22, 4, 4, '\0');
    std::uint32_t crc = 0;
    for (std::size_t at = page; at < page + length; ++at) {
        crc ^= std::uint32_t{byte(at)} << 24;
        for (int bit = 0; bit < 8; ++bit) crc = crc & 0x80000000u ? crc << 1 ^ 0x04C11DB7u : crc << 1;
    }
    for (int shift = 0; shift < 4; ++shift) file[page + 22 + shift] = char(crc >> 8 * shift);
}

// A clip's length paces whoever waits for it, so one that claims hours, or an absurd rate, is damaged.
TEST(SoundClip, AnAbsurdRateOrLengthIsADamagedFile) {
    const TemporaryFolder folder;
    Assets::AddRoot(folder.Path());
    const std::string tone = *Assets::Read("sounds/Test/tone.ogg");
    // The rate lies in the first packet, on the first page.
    const std::size_t rate = 27 + static_cast<unsigned char>(tone[26]) + 12;
    const std::pair<const char*, std::string> cases[] = {
        {"hours", std::string("\1\0\0\0", 4)},
        {"slow", std::string("\x0A\0\0\0", 4)},
        {"fast", "\xFF\xFF\xFF\x7F"},
    };
    for (const auto& [name, bytes] : cases) {
        std::string file = tone;
        file.replace(rate, bytes.size(), bytes);
        Reseal(file, 0);
        folder.Write(fmt::format("sounds/Odd/{}.ogg", name), file);
        EXPECT_EQ(SoundClip::Find(fmt::format("Odd/{}", name))->Length(), 0) << name;
        EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr(fmt::format("{}.ogg: damaged", name))));
    }
    Build("[{name: Speaker, SoundSource: {clip: Odd/hours, play_on_enable: true}}]");
    EXPECT_EQ(FramesToEnd(At<SoundSource>("Speaker")), 1);
}

// The tone with a first codebook whose lengths overfill its tree, so that it cannot be built.
const SoundClip& Overfull(const TemporaryFolder& folder) {
    Assets::AddRoot(folder.Path());
    std::string file = *Assets::Read("sounds/Test/tone.ogg");
    // The first codebook: its sync, 1 dimension and 8 entries, then flags and eight lengths of 5 bits.
    const std::size_t flags = file.find("BCV") + 8;
    EXPECT_EQ(file.substr(flags - 8, 8), std::string("BCV\1\0\x08\0\0", 8));
    file[flags] &= 0x03;  // every length 1: eight codes of one bit
    file.replace(flags + 1, 4, 4, '\0');
    file[flags + 5] &= ~0x03;
    Reseal(file, file.rfind("OggS", flags));
    folder.Write("sounds/Odd/overfull.ogg", file);
    return *SoundClip::Find("Odd/overfull");
}

// Lengths come from the headers alone, so only the decoder that plays finds out; it is never tried again,
// since decoding without the book once divided by zero.
TEST(SoundClip, ACodebookThatCannotBeBuiltIsFoundByTheDecoderThatPlays) {
    const TemporaryFolder folder;
    const SoundClip& clip = Overfull(folder);
    EXPECT_FLOAT_EQ(clip.Length(), 0.5f);
    for (const double start : {0.0, 0.25}) {
        OggStream stream(clip.File());
        if (start > 0) stream.Seek(start);
        Vec2 sample;
        EXPECT_FALSE(stream.Read(sample)) << start;
        stream.Seek(0);
        EXPECT_FALSE(stream.Read(sample)) << start;
        EXPECT_EQ(stream.Length(), 0.5) << start;
    }
}

// The device's thread finds it but may not log; the next frame logs it, once however often it plays.
TEST(SoundClip, ACodebookThatCannotBeBuiltIsOneErrorOnTheMainThread) {
    const TemporaryFolder folder;
    const SoundClip& clip = Overfull(folder);
    Mixer mixer;
    std::vector<Vec2> block(Mixer::kRate / 100);
    mixer.Order(1, {.clip = SoundClip::Find("Test/tone"), .loop = true});
    std::vector<std::string> errors;
    for (std::uint64_t voice = 2; voice < 5; ++voice) {
        mixer.Order(voice, {.clip = &clip, .start = voice == 3 ? 0.25 : 0, .loop = voice == 4});
        for (int blocks = 0; blocks < 3; ++blocks) mixer.Mix(block);
        EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << voice;
        mixer.LogFaults();
        for (std::string& error : TakeErrors()) errors.push_back(std::move(error));
    }
    EXPECT_THAT(errors, ElementsAre(clip.File().string() + ": damaged: it cannot be decoded"));
}

// The tone's audio three times over, on pages of their own. With a hole, the middle one has a bit
// flipped as a damaged disk would, so its checksum fails and the decoder finds a hole. Without the
// pages, the file is cut short after its headers.
std::string ToneThrice(bool with_a_hole, bool cut_after_headers = false) {
    std::string file = *Assets::Read("sounds/Test/tone.ogg");
    const std::size_t audio = file.find("OggS", file.find("OggS", 1) + 1);
    const std::string page = file.substr(audio);
    file.resize(audio);
    for (int copy = 0; copy < 3 && !cut_after_headers; ++copy) {
        std::string again = page;
        if (copy < 2) again[5] &= ~0x04;  // only the last page ends the stream
        const std::uint64_t granule = 24000 * (copy + 1);
        for (int byte = 0; byte < 8; ++byte) again[6 + byte] = char(granule >> 8 * byte);
        again[18] = char(2 + copy);  // the page's number
        Reseal(again, 0);
        if (copy == 1 && with_a_hole) again[again.size() / 2] ^= 0x10;
        file += again;
    }
    return file;
}

// How many samples are left to decode.
int ReadToEnd(OggStream& stream) {
    Vec2 sample;
    int samples = 0;
    while (stream.Read(sample)) ++samples;
    return samples;
}

// Two voices play the clip for two seconds, as a device would, and the mixer logs what it found.
void PlayTwiceOver(const SoundClip& clip) {
    Mixer mixer;
    std::vector<Vec2> block(Mixer::kRate / 10);
    for (std::uint64_t voice = 1; voice < 3; ++voice) mixer.Order(voice, {.clip = &clip});
    for (int blocks = 0; blocks < 20; ++blocks) {
        mixer.KeepAwake();
        mixer.Mix(block);
        mixer.LogFaults();
    }
}

TEST(SoundClip, AHoleIsSkippedAndWhatFollowsPlaysWithOneError) {
    const TemporaryFolder folder;
    Assets::AddRoot(folder.Path());
    folder.Write("sounds/Odd/holed.ogg", ToneThrice(true));
    const SoundClip& clip = *SoundClip::Find("Odd/holed");
    EXPECT_FLOAT_EQ(clip.Length(), 1.5f);
    OggStream stream(clip.File());
    // The first copy gives less than its half second, since the decoder's window starts there.
    EXPECT_GT(ReadToEnd(stream), stream.Rate() * 0.75) << "decoding stopped at the hole";
    EXPECT_TRUE(stream.SkippedAHole() && stream.Decodes());

    PlayTwiceOver(clip);
    EXPECT_THAT(TakeErrors(), ElementsAre(clip.File().string() +
                                          ": damaged: parts of it cannot be decoded and are skipped"));

    folder.Write("sounds/Odd/cut.ogg", ToneThrice(false, true));
    EXPECT_EQ(SoundClip::Find("Odd/cut")->Length(), 0);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("cut.ogg: damaged")));
}

// The decoder drops a torn last page without a word and gives the length of what is left, so only the
// missing end of the stream tells: the device that plays the file names it once, and it plays to the cut.
TEST(SoundClip, AFileCutWithinItsAudioPlaysToTheCutWithOneError) {
    const TemporaryFolder folder;
    Assets::AddRoot(folder.Path());
    const std::string whole = ToneThrice(false);
    const std::size_t last_page = whole.size() - whole.rfind("OggS");
    const std::pair<const char*, std::size_t> cases[] = {
        {"whole", 0}, {"torn", last_page / 2}, {"paged", last_page}};
    for (const auto& [name, cut] : cases) {
        folder.Write(fmt::format("sounds/Odd/{}.ogg", name), whole.substr(0, whole.size() - cut));
        const SoundClip& clip = *SoundClip::Find(fmt::format("Odd/{}", name));
        EXPECT_FLOAT_EQ(clip.Length(), cut > 0 ? 1 : 1.5f) << name;
        OggStream stream(clip.File());
        EXPECT_GT(ReadToEnd(stream), stream.Rate() * 0.75) << name;
        PlayTwiceOver(clip);
        const std::string error =
            clip.File().string() + ": damaged: it is cut short, and plays as far as it goes";
        EXPECT_EQ(TakeErrors(), cut > 0 ? std::vector{error} : std::vector<std::string>{}) << name;
    }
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

// A written pitch of 0 would hold the clip, and whatever waits for its end, for ever.
TEST(SoundSource, ARefusedPitchOrVolumeCostsItsLineAndTheClipEnds) {
    int built = 0;
    for (const char* values : {"pitch: 0", "pitch: -1", "pitch: 1e30", "volume: 1e30", "volume: -2"}) {
        const std::string name = fmt::format("Speaker{}", ++built);
        Build(fmt::format("[{{name: {}, SoundSource: {{clip: Test/tone, play_on_enable: true, {}}}}}]", name,
                          values));
        EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("is outside the range"))) << values;
        const SoundSource& source = At<SoundSource>(name);
        EXPECT_TRUE(source.volume == 1 && source.pitch == 1) << values;
        EXPECT_EQ(FramesToEnd(source), 30) << values;
    }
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

// The libraries that SDL tries write their failures to the terminal, in words for their own developers.
TEST(SoundDevice, WithoutOneTheTerminalGetsOneLineOfOurs) {
    const TemporaryFolder folder;
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("ALSA_CONFIG_PATH", (folder.Path() / "none.conf").c_str(), 1);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(OpenSoundDevice());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_THAT(Logged(), ElementsAre("no sound device; the game plays silent"));
}

}  // namespace
}  // namespace test
