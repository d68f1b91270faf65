/*
 * Runs tweens on a plain object and checks where it stands after a given time and which callbacks
 * ran, in what order. The fixture supplies a fresh box at the origin and a list that the callbacks
 * add their notes to. The tests go from easing, delays and speed to ownership, loops, pauses,
 * sequences, paths and rotation. Many rest on the rule that a tween does nothing when made and
 * first acts in a later frame.
 */
#include "engine/animation/tween.h"

#include "tests/support/support.h"

namespace test {
namespace {

using testing::ElementsAre;

struct TweenTest : testing::Test {
    Action Note(std::string text) {
        return {kNoOwner, [this, text] { notes.push_back(text); }};
    }
    float X() const { return box.Position().x; }

    Object& box = Object::Create("Box");
    std::vector<std::string> notes;
};

TEST(EaseTest, CurvesAreContinuousFromZeroToOne) {
    for (int index = static_cast<int>(Ease::InSine); index <= static_cast<int>(Ease::InOutBounce); ++index) {
        // The steps run from just below 0 to just past 1, so a jump at either end would show as
        // well as one in the middle.
        for (float t = -0.001f; t < 1; t += 0.001f) {
            ASSERT_NEAR(Eased(Ease(index), t), Eased(Ease(index), t + 0.001f), 0.05f) << index << " at " << t;
        }
    }
    EXPECT_EQ(Value::Parse("in-out-bounce", "test").As<Ease>(), Ease::InOutBounce);
    // Back curves overshoot on purpose, so an eased value may exceed 1.
    EXPECT_GT(Eased(Ease::OutBack, 0.6f), 1);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEasesOutAtItsSpeed) {
    const Tween move = Tween::MoveX(box, 6, 2).SpeedBased().Delay(1).OnComplete(Note("done"));
    RunSeconds(0.5f);
    // Moved during the delay, the box starts from 2, not 0. The distance is then 4, which takes 2
    // s at a speed of 2.
    box.SetPosition(Vec2(2, 7));
    RunSeconds(1.5f);
    // Half way in time, the default easing has covered three quarters of the distance: 2 + 0.75 *
    // 4 = 5.
    EXPECT_NEAR(X(), 5, 1e-3);
    // The move ends 3 s in, and 2 s have passed, so it is still playing after 59 frames and done
    // after the 60th.
    RunFrames(59);
    EXPECT_TRUE(move.IsPlaying());
    RunFrames();
    EXPECT_EQ(box.Position(), Vec3(6, 7, 0));
    // The tween is over, so completing it again must not add a second note.
    move.Complete();
    EXPECT_FALSE(move);
    EXPECT_THAT(notes, ElementsAre("done"));
}

TEST_F(TweenTest, ThousandsOfZeroLengthCompleteAtTheirFirstUpdateAndNotBefore) {
    for (int count = 0; count < 5000; ++count) Tween::MoveX(box, 1, 0).OnComplete(Note("done"));
    EXPECT_EQ(X(), 0);
    EXPECT_TRUE(notes.empty());
    RunFrames();
    EXPECT_EQ(notes.size(), 5000u);
}

TEST_F(TweenTest, OneMadeByAnotherWaitsForTheNextFrame) {
    // The box is already at 0, so the inner move has no distance and no length. Only the rule that
    // a new tween waits for the next frame holds it back.
    Tween::After(0, {kNoOwner, [&] { Tween::MoveX(box, 0, 5).SpeedBased().OnComplete(Note("second")); }});
    RunFrames();
    EXPECT_TRUE(notes.empty());
    RunFrames();
    EXPECT_THAT(notes, ElementsAre("second"));
}

TEST_F(TweenTest, TheNewestWinsWithoutCancellingTheOlder) {
    Tween::MoveX(box, 10, 2);
    Tween::MoveX(box, -1, 1);
    RunSeconds(1);
    // Both tweens set x every frame, and the one made later has the last word. When it ends after
    // 1 s, the older one shows again and reaches 10.
    EXPECT_EQ(X(), -1);
    RunSeconds(1);
    EXPECT_EQ(X(), 10);
}

TEST_F(TweenTest, EndsSilentlyWithItsTargetOrOwnerButNotWhenHidden) {
    // Each tween is tied to the box in its own way: as target, through the owner of an update
    // callback, through the owner of a setter, and through a step inside a sequence.
    const Tween tweens[] = {
        Tween::Scale(box, 2, 1).OnComplete(Note("target")),
        Tween::Timer(1).Loops(Tween::kForever).OnUpdate({&box, [] {}}),
        Tween::Number(0, 1, 1, {&box, [](float) {}}).OnComplete(Note("number")),
        Tween::Sequence().Wait(0.7f).Then(Tween::MoveY(box, 1, 0.1f)).Call(Note("sequence")),
    };
    box.SetActive(false);
    RunSeconds(0.5f);
    EXPECT_GT(box.LocalScale().x, 1.5f);
    // The sequence is still in its 0.7 s wait, so it has to end because of a step that has not
    // begun.
    box.Destroy();
    RunFrames();
    for (const Tween& tween : tweens) EXPECT_FALSE(tween);
    RunSeconds(1);
    EXPECT_TRUE(notes.empty());
}

TEST_F(TweenTest, CompletesOnceWhenItsOwnLastCycleCompletesIt) {
    const Tween move = Tween::MoveX(box, 4, 0.1f).OnComplete(Note("done"));
    // The callback asks for completion while the tween is already completing, and the note must
    // still come once.
    move.OnCycleEnd({&box, [move] { move.Complete(); }});
    RunSeconds(0.2f);
    EXPECT_THAT(notes, ElementsAre("done"));
}

TEST_F(TweenTest, LoopsOfEachType) {
    for (const auto& [type, in_second, at_end] :
         {std::tuple{LoopType::Restart, 1, 4}, {LoopType::Yoyo, 3, 0}}) {
        notes.clear();
        box.SetPosition(Vec2(0));
        Tween::MoveX(box, 4, 1)
            .Linear()
            .Loops(2, type)
            .OnStart(Note("start"))
            .OnCycleEnd(Note("cycle"))
            .OnComplete(Note("done"));
        // A quarter into the second round, Restart has gone from 0 to 1, while Yoyo has come back
        // from 4 to 3.
        RunSeconds(1.25f);
        EXPECT_NEAR(X(), in_second, 1e-3);
        RunSeconds(0.75f);
        EXPECT_EQ(X(), at_end);
        EXPECT_THAT(notes, ElementsAre("start", "cycle", "cycle", "done"));
    }
}

TEST_F(TweenTest, APauseHoldsRunningTweensAndAStoppedClockOnlyScaledOnes) {
    Tween::After(0.5f, Note("old")).Unscaled();
    // The pause takes hold of tweens that exist now, even unscaled ones. Those made below are not
    // affected.
    const auto paused = Tween::PauseAll();
    Time::SetScale(0);
    Tween::After(0.5f, Note("unscaled")).Unscaled();
    Tween::After(0.25f, Note("scaled"));
    RunSeconds(1);
    EXPECT_THAT(notes, ElementsAre("unscaled"));
    Time::SetScale(1);
    for (const Tween& tween : paused) tween.Play();
    // The scaled tween needs 0.25 s and the resumed one 0.5 s, which fixes their order.
    RunSeconds(1);
    EXPECT_THAT(notes, ElementsAre("unscaled", "scaled", "old"));
}

TEST_F(TweenTest, CallbacksMayKillAndThrow) {
    Tween::After(0, {kNoOwner, [] { throw std::runtime_error("boom"); }});
    // The kill happens during this tween's own update: x has already been set to 1, but its
    // completion and the y move that follows are cut off.
    Tween::MoveX(box, 1, 0).OnUpdate({kNoOwner, [&] { Tween::KillAllOf(box); }}).OnComplete(Note("own"));
    Tween::MoveY(box, 1, 0);
    Tween::Sequence().Call(Note("first")).Call(&Tween::KillAll).Call(Note("never"));
    RunFrames(2);
    EXPECT_EQ(box.Position(), Vec3(1, 0, 0));
    EXPECT_THAT(notes, ElementsAre("first"));
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(TweenTest, ALoopingSequenceReplaysItsStepsFromTheirFirstValues) {
    Tween::Sequence()
        .Call(Note("go"))
        .Then(Tween::MoveX(box, 2, 2).SpeedBased().Linear())
        .With(Tween::Scale(box, 3, 0.5f))
        .Then(Tween::MoveX(box, 6, 1).Linear().OnComplete(Note("there")))
        .Loops(2)
        .OnComplete(Note("done"));
    // Each round takes 2 s, 1 s from 0 to 2 and 1 s from 2 to 6. The sample on the border between
    // the rounds reads 0, the start of the second, not 6.
    for (const float x : {1, 2, 4, 0, 1, 2, 4, 6}) {
        RunSeconds(0.5f);
        EXPECT_NEAR(X(), x, 1e-3);
    }
    EXPECT_EQ(box.LocalScale(), Vec2(3));
    EXPECT_THAT(notes, ElementsAre("go", "there", "go", "there", "done"));
}

TEST_F(TweenTest, CompletingASequenceSkipsItsInnerCallbacks) {
    const Tween sequence = Tween::Sequence().Wait(1).Call(Note("inner")).Then(Tween::MoveX(box, 3, 1));
    sequence.OnComplete(Note("done")).Complete();
    // Completion puts the box at its final place at once, though the sequence was never updated.
    EXPECT_EQ(X(), 3);
    RunSeconds(3);
    EXPECT_THAT(notes, ElementsAre("done"));
}

TEST_F(TweenTest, APathKeepsItsPaceThroughRepeatedPoints) {
    for (const PathType type : {PathType::Linear, PathType::CatmullRom}) {
        notes.clear();
        box.SetPosition(Vec2(0));
        // The path is 4 long and takes 4 s, so the box covers one unit a second. The doubled point
        // adds no length and must not cost any time.
        Tween::Path(box, {{0, 0, 0}, {3, 0, 0}, {3, 0, 0}, {3, 1, 0}}, 4, type)
            .Linear()
            .OnWaypoint(Note("point"));
        RunSeconds(2);
        EXPECT_NEAR(X(), 2, 0.1);  // the curve is a little longer
        // The straight path keeps to the axis on its first leg, while the curve already leaves it.
        EXPECT_EQ(box.Position().y == 0, type == PathType::Linear);
        RunSeconds(2);
        EXPECT_EQ(box.Position(), Vec3(3, 1, 0));
        EXPECT_EQ(notes.size(), 2u);
    }
}

TEST_F(TweenTest, RotateTakesTheShortWaySpinTheLongAndAShakeComesToRest) {
    Object& wheel = Object::Create("Wheel");
    Tween::Rotate(box, 340, 1).Linear();
    Tween::Spin(wheel, 340, 1).Linear();
    Tween::ShakeScale(box, 1, 0.1f, 3, 90);
    RunSeconds(0.5f);
    // The short way from 0 to 340 is 20 degrees backwards, so half way is -10, read as 350. The
    // wheel goes forwards and is at 170.
    EXPECT_NEAR(box.Angle(), 350, 0.01);
    EXPECT_NEAR(wheel.Angle(), 170, 0.01);
    EXPECT_NE(box.LocalScale(), Vec2(1));
    RunSeconds(0.5f);
    EXPECT_EQ(box.LocalScale(), Vec2(1));
}

}  // namespace
}  // namespace test
