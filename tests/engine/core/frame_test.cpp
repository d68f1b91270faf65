/*
 * Runs whole frames, the boot sequence and the frame clock, and checks what happens and in which
 * order. Hooks, routines, tweens and listeners append to the one story list from probe.h, so a
 * single comparison shows how the separate systems interleave. The pacer tests pass in time points
 * of their own and so need no real waiting.
 */
#include "engine/animation/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/input/gestures.h"
#include "engine/input/input.h"
#include "engine/loop/loop.h"
#include "engine/loop/pacer.h"
#include "engine/render/camera.h"
#include "engine/scene/stage.h"
#include "tests/engine/core/probe.h"

namespace test {
namespace {

using namespace std::chrono_literals;

// The coroutine outlives the call that starts it, so it takes its wait by value; a reference could
// dangle once it is suspended.
Routine TellAfter(Wait wait, const char* what) {
    co_await wait;
    story.push_back(what);
}

struct Witness : Component {
    void OnEarlyUpdate() override { story.push_back("early"); }
    void OnFirstFrame() override { story.push_back("first"); }
    void OnPhysicsStep() override { story.push_back("physics"); }
    void OnUpdate() override {
        story.push_back("update");
        // Destruction waits for the end of the frame, so the later steps still reach this object
        // and "destroy" comes last.
        Owner().Destroy();
    }
    void OnLateUpdate() override { story.push_back("late"); }
    void OnDestroy() override { story.push_back("destroy"); }
};

TEST(Frame, RunsItsStepsInOrder) {
    const auto tell = [](const char* what) { return [what] { story.push_back(what); }; };
    Build("[{name: Camera, tag: MainCamera, Camera: {}}, {name: Puppet, Skeleton: {file: puppet}}]");
    RunFrames();  // the first has no physics step

    auto& witness = Object::Create("Witness").Add<Witness>();
    witness.StartRoutine(TellAfter(Wait::EndOfFrame(), "end of frame"));
    witness.StartRoutine(TellAfter(Wait::NextFrame(), "routine"));
    At<Camera>("Camera").after_render += {&witness, tell("after render")};
    At<Skeleton>("Puppet").signalled += {&witness, tell("animation")};
    At<Skeleton>("Puppet").SetAnimation(0, "Raise", false);
    Tween::After(0, {&witness, tell("tween")});
    Gestures::TouchStart() += {&witness, tell("input")};
    Input::Queue(InputEvent::FingerDown({5, 5}));
    // The second frame adds nothing to the story: the listeners owned by the witness went with it,
    // though the camera and the puppet remain.
    RunFrames(2);
    EXPECT_THAT(story,
                testing::ElementsAre("early", "first", "physics", "input", "update", "routine", "tween",
                                     "animation", "late", "after render", "end of frame", "destroy"));
}

TEST(Boot, RunsOneBatchOfHooksBeforeTheFirstSceneAndOneAfterIt) {
    // Registered in the opposite order to the expected one, to show that the stage given here
    // decides and not the order of registration.
    Registry::AddStartupHook(Registry::Startup::AfterFirstScene,
                             [] { story.push_back("after, in " + Stage::ActiveSceneName()); });
    Registry::AddStartupHook(Registry::Startup::BeforeFirstScene,
                             [] { story.push_back("before, in " + Stage::ActiveSceneName()); });
    Stage::ActiveSceneChanged() += {kNoOwner, [] { story.push_back("changed"); }};
    Boot("test/silent");
    EXPECT_THAT(story, testing::ElementsAre("before, in ", "changed", "after, in test/silent"));
}

int FramesDue(Pacer& pacer, Pacer::Clock::time_point now) {
    int frames = 0;
    while (pacer.TakeFrame(now)) ++frames;
    return frames;
}

TEST(Pacer, RunsSixtyFramesASecondOnAnyDisplay) {
    for (const auto between_pictures : {4ms, 20ms, 125ms}) {
        Pacer::Clock::time_point now;
        Pacer pacer(now);
        // Takes what is due at the start, so that the loop counts only the frames of the ten
        // seconds.
        FramesDue(pacer, now);
        int frames = 0;
        // At 125ms a picture covers 7.5 frames, so the pacer has to carry the half over: 80 calls
        // make 600 frames.
        for (const auto end = now + 10s; now < end;) frames += FramesDue(pacer, now += between_pictures);
        EXPECT_EQ(frames, 600) << between_pictures.count();
    }
}

TEST(Pacer, MakesUpForNeitherALoadNorALongStall) {
    Pacer::Clock::time_point now;
    Pacer pacer(now);
    // The 150ms are worth nine frames at sixty a second, but a restart leaves just one due.
    pacer.Restart(now += 150ms);
    EXPECT_EQ(FramesDue(pacer, now), 1);
    // A minute is worth 3600 frames, so a stall has to be cut short, yet not below the 7.5 frames
    // that the 125ms case above relies on.
    EXPECT_LT(FramesDue(pacer, now + 1min), 15);
}

TEST(Calendar, FollowsTheFramesWhateverTheTimeScale) {
    const Time::Date start = Time::Today();
    Time::SetScale(0);
    RunSeconds(2);
    EXPECT_EQ(Time::Today() - start, 2s);
}

}  // namespace
}  // namespace test
