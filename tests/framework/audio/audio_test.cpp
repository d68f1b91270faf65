/*
 * Checks the audio controller from single sounds and queues to music, fades, pausing, scene
 * switches and stored volumes. Tests start sounds by name, keep the returned handle and measure
 * how long it stays playing, using silent clips of known length; callbacks write words into notes,
 * whose order is then compared. Volumes are read from the pooled sources themselves, so the
 * group's factor is included: 0.8 for FX and 0.3 for MUSIC.
 */
#include "engine/audio/audio.h"
#include "engine/platform/preferences.h"
#include "framework/audio/audio_controller.h"
#include "framework/core/ads_interop.h"
#include "framework/core/coroutine_handler.h"
#include "framework/core/settings.h"
#include "framework/localization/localization_manager.h"
#include "framework/native/vibration.h"
#include "framework/scenes/scene_loader_base.h"
#include "tests/support/touch.h"

namespace test {
namespace {

using namespace Jov;
using Audio::PlayingSound;
using testing::ElementsAre;
using testing::HasSubstr;
using Sound = AudioController;
using enum StreamGroup;

// The tolerance for measured times, since an end is noticed on a frame and not at the exact
// moment.
constexpr float kAFewFrames = 0.09f;

// The clips "one" and "two" last that many seconds.
class Sounds : public testing::Test {
protected:
    Sounds() {
        Localization::InitLocalization::Init();
        LocalizationManager::AddSound(SoundClip::MakeSilent("one", 1), false);
        LocalizationManager::AddSound(SoundClip::MakeSilent("two", 2), false);
        RunFrames();
    }

    Action Note(std::string what) {
        return {kNoOwner, [this, what] { notes.push_back(what); }};
    }
    // The index picks a stream of the group in the order of its sources; at() throws if the group
    // has not opened that many.
    static SoundSource& Source(const std::string& group, int index = 0) {
        return *World::FindByName("[" + group + "] AudioSources")->GetAll<SoundSource>().at(index);
    }
    // Measures from this call and not from the start of the sound, in unscaled time, so a test may
    // slow the game down and still compare real seconds.
    static double SecondsToEnd(const PlayingSound& sound) {
        const double start = Time::UnscaledNow();
        EXPECT_TRUE(RunUntil([&] { return !sound.IsPlaying(); }));
        return Time::UnscaledNow() - start;
    }

    std::vector<std::string> notes;
};

TEST_F(Sounds, AShippedClipPlaysToItsEndAtTheGroupsVolume) {
    const auto sound = Sound::PlaySound("getcar", FX, 0.5f);
    const float length = sound;
    EXPECT_NEAR(length, 2.6f, 0.1f);
    // The requested 0.5 times the FX factor 0.8. The clip is also found without regard to case:
    // "getcar" plays GetCar.
    EXPECT_FLOAT_EQ(Source("FX").volume, 0.4f);
    EXPECT_NEAR(SecondsToEnd(sound), length, kAFewFrames);
    EXPECT_THAT(Traced("sound", "name"), ElementsAre("GetCar"));
}

TEST_F(Sounds, StopListenersComeFirstAndOnlyTheNaturalEndCompletes) {
    const auto sound = Sound::PlaySound("one").OnComplete(Note("complete")).OnStop(Note("stop"));
    sound.OnComplete({kNoOwner, [] { throw std::runtime_error("oops"); }});
    Sound::PlaySound("one").OnComplete(Note("never")).OnStop(Note("cut short")).Stop();
    SecondsToEnd(sound);
    // The stop listener runs at a natural end too, and before the complete listener, although it
    // was added later. The sound that was cut short runs its stop listener alone, and the
    // exception ends up as one logged error.
    EXPECT_THAT(notes, ElementsAre("cut short", "stop", "complete"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Audio On Complete")));
}

TEST_F(Sounds, ACallbackGoesWithItsOwnerButOutlastsHiding) {
    Object &gone = Object::Create("Gone"), &hidden = Object::Create("Hidden");
    const auto sound = Sound::PlaySound("one");
    // The owner decides whether the callback still runs: a destroyed one takes it along, an
    // inactive one does not.
    sound.OnComplete({&gone, Note("gone")}).OnComplete({&hidden, Note("hidden")});
    gone.Destroy();
    hidden.SetActive(false);
    SecondsToEnd(sound);
    EXPECT_THAT(notes, ElementsAre("hidden"));
}

TEST_F(Sounds, AHandleNeverReachesTheNextSoundOnItsStream) {
    PlayingSound next;
    const auto first =
        Sound::PlaySound("one").OnComplete({kNoOwner, [&] { next = Sound::PlaySound("two"); }});
    SecondsToEnd(first);
    // The second sound was started from the first one's callback and took over the same stream, so
    // both handles have now belonged to one source.
    EXPECT_EQ(Source("FX").Clip()->Name(), "two");

    // The old handle must not stop the new sound. A listener added to an ended sound still runs,
    // though not within this call, as the empty notes show.
    first.Stop().OnComplete(Note("late"));
    EXPECT_TRUE(first == nullptr && first != next && notes.empty());
    EXPECT_NEAR(SecondsToEnd(next), 2, kAFewFrames);
    EXPECT_THAT(notes, ElementsAre("late"));
}

TEST_F(Sounds, WhatCannotPlayIsLoggedOnceAndKeepsNobodyWaiting) {
    // What cannot play reports a length of 0.1 seconds, so code that waits for the length goes on.
    EXPECT_FLOAT_EQ(Sound::PlaySound("absent"), 0.1f);
    // The pause notation counts in a queue; as a single name it is looked up as a clip and not
    // found. The callback is run all the same.
    EXPECT_FLOAT_EQ(Sound::PlaySound("||1", nullptr, FX, 1, false, 1, Note("done")), 0.1f);
    Sound::PlaySound({"||1", "||2"});
    Sound::PlaySound(Audio::ClipNames{});
    Sound::Play({"one"}).Group(7).Start();
    RunFrames();
    EXPECT_THAT(notes, ElementsAre("done"));
    EXPECT_THAT(TakeErrors(),
                ElementsAre("LocalizationManager: Sound [absent] not found!", HasSubstr("[||1] not found!"),
                            "Audio ► No sound was found for a queue! Sound Names: ||1, ||2",
                            "Audio ► ArgumentNull - Audio clip names can not be empty!",
                            HasSubstr("Audio Groups are not initialized!")));
}

TEST_F(Sounds, AQueueKeepsItsPausesAndRepeats) {
    const auto paused = Sound::PlaySound({"one", "||0.5", "two", "||1"});
    EXPECT_NEAR(paused.TimeLeft(), 3.6f + 2 * Time::kFrameSeconds, 1e-4);
    // The clips and pauses add up: 1 + 0.5 + 2 + 1 = 4.5 seconds, with the pause at the end
    // included.
    EXPECT_NEAR(SecondsToEnd(paused), 4.5, kAFewFrames);
    // The 0.5 is a pause after each clip, the last one too: 1 + 0.5 + 2 + 0.5 = 4. In the same way
    // three rounds of 1 + 1 take 6 seconds.
    EXPECT_NEAR(SecondsToEnd(Sound::PlaySound({"one", "two"}, FX, 0.5f)), 4, kAFewFrames);
    EXPECT_NEAR(SecondsToEnd(Sound::PlaySound({"one"}, FX, 1).Loops(3)), 6, kAFewFrames);

    const auto endless = Sound::PlaySound({"one", "two"}, FX, 0, 1, true);
    // A round takes 3 seconds, so at 9.5 the queue is half a second into its fourth round and
    // "one" is sounding. StopSound finds the queue by its other name all the same, whatever the
    // case.
    RunSeconds(9.5f);
    EXPECT_TRUE(endless.Loop());
    EXPECT_FALSE(Sound::IsSoundPlaying("two", FX));
    EXPECT_EQ(Sound::StopSound("TWO"), 1);
    EXPECT_FALSE(endless.IsPlaying());
}

TEST_F(Sounds, LoopingCanBeSwitchedAfterTheStart) {
    const auto sound = Sound::PlaySound("one").Loop(true);
    RunSeconds(3.5f);
    // A single sound cannot be given a number of repetitions. The call logs an error and the
    // looping ends: at 3.5 seconds the current pass has 0.5 left, and the sound stops after it.
    sound.Loops(2);
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("[FX] AudioSources [one] Set repetitions not supported")));
    EXPECT_NEAR(SecondsToEnd(sound), 0.5, kAFewFrames);
}

TEST_F(Sounds, AFadeEndsWithItsSoundAndSparesTheNext) {
    const auto fading = Sound::PlaySound("two");
    Sound::PlaySound("one").Stop();  // leaves an idle stream
    RunSeconds(1.5f);
    // The sound has 0.5 seconds left, so the fade of 5 seconds is shortened to fit. Halfway
    // through, after 0.25, the volume is half of 0.8.
    Sound::GetGroup(FX).StopSounds(5);
    const auto next = Sound::PlaySound("two");
    RunSeconds(0.25f);
    EXPECT_NEAR(Source("FX", 0).volume, 0.4f, 0.05f);
    fading.Stop();
    // Takes the stream that was fading. Both streams must be back at 0.8 a second later, or the
    // old fade would be working on the new sound.
    Sound::PlaySound("two");
    RunSeconds(1);
    EXPECT_TRUE(next.IsPlaying());
    EXPECT_FLOAT_EQ(Source("FX", 0).volume, 0.8f);
    EXPECT_FLOAT_EQ(Source("FX", 1).volume, 0.8f);

    const auto loop = Sound::PlayMusic("one");
    Sound::StopSound("one", 3.0f);
    // A looping sound has no end of its own to shorten the fade, so the full 3 seconds pass
    // although the clip lasts 1.
    EXPECT_NEAR(SecondsToEnd(loop), 3, kAFewFrames);
}

TEST_F(Sounds, MusicIsReusedOrReplacedUnlessSomebodyAwaitsItsEnd) {
    const auto first = Sound::PlayMusic("one");
    // Asking for the music that is already playing returns the same sound and changes its volume:
    // 0.5 * 0.3 = 0.15.
    EXPECT_TRUE(Sound::PlayMusic("one", 0.5f) == first);
    EXPECT_FLOAT_EQ(Source("MUSIC").volume, 0.15f);

    const auto second = Sound::PlayMusic("two").OnComplete(Note("end"));
    EXPECT_FALSE(first.IsPlaying());
    // The listener on "two" marks it as awaited, so it plays on and the request is logged as an
    // error.
    Sound::PlayMusic("one");
    EXPECT_TRUE(second.IsPlaying());
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("[MUSIC] Sound two cannot be stopped due to SOLO playback")));
}

TEST_F(Sounds, ACallersSourceIsNeverPooledAndMayDieWhilePlaying) {
    auto& source = Object::Create("Horn").Add<SoundSource>();
    // At pitch 2 the clip of 2 seconds lasts 1.
    EXPECT_FLOAT_EQ(Sound::PlaySound("two", &source, FX, 1, false, 2), 1);
    RunSeconds(1.1f);
    Sound::PlaySound("one");
    // The caller's source is idle by now, yet the next sound must not borrow it as it would a
    // pooled stream.
    EXPECT_FALSE(source.IsPlaying());

    Sound::PlaySound({"two", "two"}, &source, FX, 0, 1, false, 1, Note("done"));
    // Destroying the source ends the queue after a few frames instead of its 4 seconds, and the
    // callback still runs.
    source.Owner().Destroy();
    RunFrames(10);
    EXPECT_THAT(notes, ElementsAre("done"));
}

TEST_F(Sounds, ThePauseHoldsSoundsAndTheTimeScaleBendsThemOnRequest) {
    const auto held = Sound::PlaySound("one");
    Sound::Pause(true);
    // The held sound makes no progress meanwhile, so its full second is left; at half speed that
    // takes 2 seconds below.
    EXPECT_NEAR(SecondsToEnd(Sound::Play({"two"}).IgnorePause(true).Start()), 2, kAFewFrames);
    Sound::Pause(false);
    Sound::GetGroup(FX).SetHandleTimeScale(true);
    Time::SetScale(0.5f);
    EXPECT_NEAR(SecondsToEnd(held), 2, kAFewFrames);
}

TEST_F(Sounds, ASceneSwitchSilencesAllButMusicUntilTheNewSceneIsCreated) {
    using SceneManagement::SceneLoaderBase;
    const auto music = Sound::PlayMusic("two");
    const auto effect = Sound::PlaySound("one", FX, 1, true);
    SceneLoaderBase::SwitchToScene("test/silent");
    // The effect loops, so it can end here only because the switch silences it.
    SecondsToEnd(effect);

    const auto refused = Sound::PlaySound("one");
    EXPECT_FALSE(refused.IsPlaying());
    // Waiting for a refused sound does not finish at once: it lasts through the switch and is over
    // when loading ends.
    const auto waiting = CoroutineHandler::Start(refused.Ended());
    EXPECT_TRUE(waiting.IsRunning());
    PlayingSound intro;
    // This event comes while loading is still going on, and a sound started from it is already
    // accepted.
    Stage::ActiveSceneChanged() += {kNoOwner, [&] { intro = Sound::PlaySound("two"); }};
    ASSERT_TRUE(RunUntil([] { return !SceneLoaderBase::IsLoadingLevel(); }));
    EXPECT_TRUE(music.IsPlaying() && intro.IsPlaying() && !waiting.IsRunning());
}

TEST_F(Sounds, VolumesAndMutesStartAsStoredAndAreStoredOnlyOnRequest) {
    // The preferences have to be written before the first call to the controller in this test,
    // which reads them. Four groups make number 3 exist; it has no name, so its keys use "Id 3".
    JovSettings::settings().audio_groups.resize(4);
    Preferences::SetFloat("JovMainVolume", 0.005f);
    Preferences::SetFloat("jovgroupvolumeId 3", 0.25f);
    Preferences::SetInt("jovgroupmutedFX", 2);
    Preferences::SetInt("jovgroupmutedMUSIC", 1);
    ADS::Core::AdsInterop::OnMuteSoundsChanged() +=
        {kNoOwner, [&](bool mute) { notes.push_back(mute ? "muted" : "loud"); }};

    Sound::PlayMusic("one");
    EXPECT_TRUE(Source("MUSIC").mute);
    // The stored 2 does not count as muted, while the 1 for music does.
    EXPECT_FALSE(Sound::GetGroup(FX).IsMuted());
    EXPECT_FLOAT_EQ(Sound::GetGroup(3)->Volume(), 0.25f);
    EXPECT_FLOAT_EQ(Listener::Volume(), 0.005f);

    Sound::Mute(false);
    // The small stored volume of 0.005 counts as muted. Mute(false) alone brings no "loud"; with
    // the second argument the main volume goes to 1 and is stored.
    EXPECT_THAT(notes, ElementsAre("muted"));
    Sound::Mute(false, true);
    Sound::EnableMusic(true);
    Sound::SetMusicVolume(0.5f, true);
    Sound::SetSoundsVolume(0.7f);
    EXPECT_THAT(notes, ElementsAre("muted", "loud"));
    EXPECT_FALSE(Source("MUSIC").mute);
    EXPECT_FLOAT_EQ(Source("MUSIC").volume, 0.15f);
    EXPECT_EQ(Preferences::GetFloat("JovMainVolume"), 1);
    EXPECT_EQ(Preferences::GetInt("jovgroupmutedMUSIC", -1), 0);
    EXPECT_EQ(Preferences::GetFloat("jovgroupvolumeMUSIC"), 0.5f);
    // The volume for sounds was set without the request to save, so no key appears.
    EXPECT_FALSE(Preferences::Has("jovgroupvolumeFX"));
}

TEST_F(Sounds, AStoredGroupVolumeIsBroughtIntoZeroToOne) {
    JovSettings::settings().audio_groups.resize(4);
    Preferences::SetFloat("jovgroupvolumeMUSIC", 1e30f);
    Preferences::SetFloat("jovgroupvolumeFX", -3);
    Preferences::SetFloat("jovgroupvolumeId 3", 1.5f);
    Sound::PlayMusic("one");
    // Stored values are clamped before use: 1e30 and 1.5 become 1, and -3 becomes 0. The source
    // then has 1 * 0.3.
    EXPECT_EQ(Sound::GetGroup(MUSIC).Volume(), 1);
    EXPECT_FLOAT_EQ(Source("MUSIC").volume, 0.3f);
    EXPECT_EQ(Sound::GetGroup(FX).Volume(), 0);
    EXPECT_EQ(Sound::GetGroup(3)->Volume(), 1);
}

TEST_F(Sounds, EachSavedSettingIsOnDiskAFrameLater) {
    const TemporaryFolder folder;
    const std::pair<const char*, void (*)()> changes[] = {
        {"jovgroupvolumeMUSIC", [] { Sound::SetMusicVolume(0.5f, true); }},
        {"jovgroupmutedMUSIC", [] { Sound::EnableMusic(false); }},
        {"vibroEnabled", [] { Vibration::SetEnabled(false, true); }},
        {"CurrentLanguage", [] { LocalizationManager::SetLanguage(Languages::Language::Russian); }},
    };
    Preferences::Open(folder.Path());
    for (const auto& [key, change] : changes) {
        change();
        RunFrames();
        // Opening the folder again reads the preferences from disk, so a change that was held in
        // memory alone would be lost here.
        Preferences::Open(folder.Path());
        EXPECT_TRUE(Preferences::Has(key)) << key;
    }
}

TEST_F(Sounds, TogglesShowAndChangeWhatIsMuted) {
    Sound::Mute(true);
    Build(R"(
- name: Ui
  Canvas: {}
  children:
    - {name: Sounds, at: [-300, 0], UiImage: {}, Toggle: {}, AudioToggle: {ToggleType: Sounds}}
    - {name: Music, UiImage: {}, Toggle: {}, AudioToggle: {ToggleType: Music}, ButtonClickSound: {}}
    - {name: Vibro, at: [300, 0], UiImage: {}, Toggle: {}, AudioToggle: {ToggleType: Vibro}})");
    // The vibration toggle hides itself on the test's initial platform. Muting everything above
    // has stored nothing.
    EXPECT_FALSE(At("Ui/Vibro").IsActive());
    EXPECT_FALSE(Preferences::Has("JovMainVolume"));

    Tap("Ui/Sounds");
    EXPECT_EQ(Preferences::GetFloat("JovMainVolume"), 1);
    Device::Facts().platform = Platform::Android;
    Sound::Pause(true);
    Tap("Ui/Music");
    EXPECT_TRUE(Sound::GetGroup(MUSIC).IsMuted());
    // The toggle mutes the music for now without saving it, unlike EnableMusic.
    EXPECT_FALSE(Preferences::Has("jovgroupmutedMUSIC"));
    RunSeconds(1);
    // The click sound plays to its end during the pause, so it does not follow the pause as other
    // effects do.
    EXPECT_THAT(Traced("stop", "name"), ElementsAre("Button - Click"));
    EXPECT_THAT(Traced("call", "name"), ElementsAre(testing::EndsWith(".Vibrate")));
}

}  // namespace
}  // namespace test
