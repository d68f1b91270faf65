/*
 * Checks when coroutines started on a component resume, how nested ones pass on exceptions, and
 * what ends them. A routine runs at once up to its first wait, inside StartRoutine, and later
 * frames carry it on. The small routines below write to the story around their waits, so an entry
 * that is absent shows where one was cut off.
 */
#include "tests/engine/core/probe.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Routines = WithProbe;

// The name is taken by value, because it is used again after the wait, when the caller's string
// may be gone.
Routine TellAround(std::string name, Wait wait) {
    story.push_back(name + " waits");
    co_await wait;
    story.push_back(name + " done");
}

Routine Throw() {
    co_await Wait::NextFrame();
    throw std::runtime_error("oops");
}

Routine Outer() {
    co_await TellAround("inner", Wait::NextFrame());
    try {
        co_await Throw();
    } catch (const std::exception&) {
        story.push_back("caught");
    }
    // This second exception is not caught here, so it leaves the outermost routine, is logged and
    // ends it.
    co_await Throw();
    story.push_back("never");
}

Routine HideOwner(Probe* probe) {
    // Read again after the owner is hidden: the routine's locals must stay alive until its next
    // wait, although it has already been ended.
    const std::string held(100, 'x');
    probe->Owner().SetActive(false);
    story.push_back(held.substr(0, 1));
    co_await Wait::NextFrame();
    story.push_back("never");
}

Routine StopItself(const RoutineHandle* self) {
    // The handle is filled in only when StartRoutine returns, so the routine must wait once before
    // using it.
    co_await Wait::NextFrame();
    self->Stop();
    story.push_back("stopped");
    co_await Wait::NextFrame();
    story.push_back("never");
}

Routine CountPhysicsSteps(int* steps) {
    // The count goes up after the wait, so it holds completed physics steps and not started waits.
    for (;; ++*steps) co_await Wait::PhysicsStep();
}

TEST_F(Routines, NestedOnesStartAtOnceAndHandTheirExceptionsOutwards) {
    const RoutineHandle routine = NewProbe("a").StartRoutine(Outer());
    EXPECT_THAT(TakeStory(), ElementsAre("inner waits"));
    RunFrames(5);
    EXPECT_THAT(TakeStory(), ElementsAre("inner done", "caught"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("oops")));
    EXPECT_FALSE(routine);
}

TEST_F(Routines, OnlyRealTimeWaitsRunOnWhileGameTimeStands) {
    Probe& probe = NewProbe("a");
    int steps = 0;
    probe.StartRoutine(TellAround("game", Wait::Seconds(0.5f)));
    probe.StartRoutine(TellAround("real", Wait::RealSeconds(0.5f)));
    probe.StartRoutine(CountPhysicsSteps(&steps));
    TakeStory();
    Time::SetScale(0);
    // The half second of real time is 30 frames: nothing after 29, done with the next one.
    RunFrames(29);
    EXPECT_THAT(TakeStory(), IsEmpty());
    RunFrames();
    EXPECT_THAT(TakeStory(), ElementsAre("real done"));
    Time::SetScale(1);
    RunFrames(30);
    EXPECT_THAT(TakeStory(), ElementsAre("game done"));
    // Half a second of game time at 50 steps a second makes 25, so the 30 frames at scale 0 added
    // none.
    EXPECT_EQ(steps, 25);
}

TEST_F(Routines, EndWithTheirObjectEvenFromInsideTheirOwnStart) {
    Probe& probe = NewProbe("a");
    probe.StartRoutine(TellAround("other", Wait::NextFrame()));
    // The routine ended during its own start, so the handle that comes back is already empty.
    EXPECT_FALSE(probe.StartRoutine(HideOwner(&probe)));
    probe.Owner().SetActive(true);
    RunFrames(2);
    // There is no "other done" and no "never": showing the object again does not revive the
    // routines that hiding it ended.
    EXPECT_THAT(TakeStory(), ElementsAre("other waits", "a disable", "x", "a enable"));
}

TEST_F(Routines, OneThatStopsItselfEndsAtItsNextWait) {
    RoutineHandle self;
    self = NewProbe("a").StartRoutine(StopItself(&self));
    RunFrames(3);
    EXPECT_THAT(TakeStory(), ElementsAre("stopped"));
    EXPECT_FALSE(self);
}

TEST_F(Routines, EndOfFrameComesInTheSameFrameAndBeforeDestruction) {
    Probe& probe = NewProbe("a");
    probe.on_update = {&probe, [&] {
                           probe.StartRoutine(TellAround("next", Wait::NextFrame()));
                           probe.StartRoutine(TellAround("end", Wait::EndOfFrame()));
                           // The object is marked before either wait is over. The end-of-frame
                           // wait still comes in time, while "next" would need a frame that its
                           // owner does not live to see.
                           probe.Owner().Destroy();
                       }};
    RunFrames(2);
    EXPECT_THAT(TakeStory(), ElementsAre("next waits", "end waits", "end done", "a disable", "a destroy"));
}

}  // namespace
}  // namespace test
