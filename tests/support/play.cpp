/*
 * Runs the whole game for a test and reports what was seen and heard. PlayUntil() lets the
 * automatic players act frame by frame, and PlayFor() and ExpectLeavingWorksAtAnyMoment() build on
 * it. The latter plays for a growing time, leaves by a way out, checks the hangar and opens the
 * scene again.
 */
#include "tests/support/play.h"

#include "engine/audio/sound_source.h"
#include "engine/platform/preferences.h"
#include "engine/scene/stage.h"
#include "framework/audio/audio_controller.h"
#include "framework/scenes/scene_loader.h"
#include "game/register.h"
#include "tests/support/touch.h"

namespace test {
namespace {

constexpr float kBeforeTheAnnouncement = 3;
constexpr float kLongestVisit = 400;

bool LeaveByTheHomeButton(const std::string& scene, const std::function<void()>& open_way_out) {
    const bool left = RunUntil([&] {
        // Looked up anew at each check, since a way out may appear only later.
        const auto way_outs = World::FindAllByTag(playtest::kWayOutTag);
        const auto shown = std::ranges::find_if(
            way_outs, [](const Object* way_out) { return playtest::TouchPoint(*way_out).has_value(); });
        if (shown != way_outs.end()) {
            Tap(**shown);
            RunSeconds(0.2f);
        } else if (open_way_out) {
            open_way_out();
        }
        return !IsIn(scene);
    });
    // The station may have begun a fade of its own in the same moment.
    EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("There is still a transition")));
    return left;
}

void ExpectAQuietHangar() {
    const int visits = Preferences::GetInt("CurrentTask");
    // The handle tells this very scene from a hangar that was loaded again under the same name.
    const Handle<Scene> hangar = &World::ActiveScene();
    RunSeconds(kBeforeTheAnnouncement);
    std::vector<std::string> playing;
    for (const SoundSource* source : World::FindAll<SoundSource>()) {
        if (source->IsPlaying()) playing.push_back(source->Clip()->Name());
    }
    EXPECT_THAT(playing, testing::Each("GameBackground"));
    // Leaves time for anything late from the station to change the scene or count a visit.
    RunSeconds(8);
    EXPECT_TRUE(hangar);
    EXPECT_EQ(Preferences::GetInt("CurrentTask"), visits);
}

}  // namespace

void StartGame(const std::string& scene) {
    game::Launch(scene);
    // Throws because a failed assertion would leave only this function, and the test would go on
    // without its scene.
    if (!RunUntil([&] { return IsIn(scene); }, 10)) throw std::runtime_error(scene + " did not open");
}

bool IsIn(std::string_view scene) {
    return Stage::ActiveSceneName() == scene;
}

bool IsShown(const std::string& path) {
    return At(path).IsActive();
}

int TimesHeard(const testing::Matcher<std::string>& sound) {
    return static_cast<int>(std::ranges::count_if(Traced("sound", "name"), testing::Matches(sound)));
}

bool IsPlaying(const std::string& effect) {
    return Jov::AudioController::IsSoundPlaying(effect, Jov::StreamGroup::FX);
}

bool PlayUntil(const std::function<bool()>& condition, float limit_seconds) {
    playtest::Hand hand;
    playtest::Autoplay autoplay(hand);
    const bool reached = RunUntil(
        [&] {
            // Checked before the players act, so they make no further move once the condition
            // holds.
            if (condition()) return true;
            autoplay.BeforeFrame();
            return false;
        },
        limit_seconds);
    // Also reached on a time-out, so no finger stays down for the next step.
    autoplay.Interrupt();
    return reached;
}

void PlayFor(float seconds) {
    (void)PlayUntil([] { return false; }, seconds);
}

void ExpectLeavingWorksAtAnyMoment(const std::string& scene, float step_seconds,
                                   const std::function<void()>& open_way_out,
                                   const std::function<void()>& before_each_visit) {
    if (before_each_visit) before_each_visit();
    StartGame(scene);
    // With a step of 1.3 the visits last 1, 2.3, 3.6 seconds and so on, until one leaves the scene
    // by itself.
    for (float seconds = 1; !PlayUntil([&] { return !IsIn(scene); }, seconds); seconds += step_seconds) {
        SCOPED_TRACE(fmt::format("leaving after {} s", seconds));
        ASSERT_LT(seconds, kLongestVisit);
        ASSERT_TRUE(LeaveByTheHomeButton(scene, open_way_out));
        if (IsIn("Hangar")) ExpectAQuietHangar();  // unless the visit had just ended on the road
        RunSeconds(2);
        // Must come before the switch, so that the scene opens with the pinned values.
        if (before_each_visit) before_each_visit();
        Jov::SceneLoader::SwitchToScene(scene);
        ASSERT_TRUE(RunUntil([&] { return IsIn(scene); }));
    }
}

}  // namespace test
