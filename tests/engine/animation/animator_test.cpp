/*
 * Builds small scenes from YAML text, runs them for a set time, and checks what an Animator did to
 * its object and the children its clips name. The first tests cover the flow of time, the choice
 * of clips and timed calls. The rest feed it faulty values and compare the errors taken with the
 * exact list expected, so an extra or repeated line fails as surely as a missing one.
 */
#include "engine/animation/animator.h"

#include "engine/scene/assets.h"
#include "engine/ui/canvas.h"
#include "tests/support/support.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(AnimatorTest, DisablingKeepsItsTimeAndHidingStartsItOver) {
    Build("- {name: Bird, at: [0, 5], Animator: {clip: rise}}");
    Object& bird = At("Bird");
    RunSeconds(0.5f);
    bird.Require<Animator>().SetEnabled(false);
    RunSeconds(1);
    EXPECT_NEAR(bird.Position().y, 6, 1e-3);
    // The clip has played 0.5 s and goes on for 0.75 s, which makes 1.25 s. If the second spent
    // disabled had counted, it would be at 2.25 s.
    bird.Require<Animator>().SetEnabled(true);
    RunSeconds(0.75f);
    EXPECT_NEAR(bird.Position().y, 6.5, 1e-3);
    bird.SetActive(false);
    bird.SetActive(true);
    // After hiding, the height is that of a clip 0.25 s into a fresh run, lower than the 6 reached
    // after 0.5 s.
    RunSeconds(0.25f);
    EXPECT_NEAR(bird.Position().y, 5.5, 1e-3);
}

TEST(AnimatorTest, TriggersAndFlagsChooseClipsWhichUndoEachOther) {
    Build(R"(
- name: Can
  Animator:
    keep_state: true
    clips:
      Open: {children: {Lid: {angle: [[0, 0], [0.5, 60]]}}}
      Start: {length: 0.5, children: {Jet: {active: [[0, true]]}}}
      Run: {repeat: loop, children: {Jet: {active: [[0, true]], scale: [[0, 2], [1, 2]]}}}
    triggers: {open: Open}
    bools: {On: {set: Start}}
    next: {Start: Run}
  children: [{name: Lid}, {name: Jet, active: false, scale: 3}])");
    auto& can = At<Animator>("Can");
    can.SetTrigger("open");
    RunSeconds(1);
    // With keep_state, hiding and showing the object must leave the lid open at 60, the value of
    // Open's last key.
    can.Owner().SetActive(false);
    can.Owner().SetActive(true);
    RunFrames();
    EXPECT_EQ(At("Can/Lid").Angle(), 60);

    can.SetBool("On", true);
    RunSeconds(1);
    // The flag is already set, so this must not go back to Start. Start has no scale key, so the
    // doubled scale checked right below shows that Run is still in force.
    can.SetBool("On", true);
    // Neither Start nor Run mentions the lid, so its return to 0 comes from undoing Open.
    EXPECT_EQ(At("Can/Lid").Angle(), 0);
    // A clip's scale multiplies the object's own: 3 times 2 gives 6.
    EXPECT_EQ(At("Can/Jet").LocalScale(), Vec2(6));
    EXPECT_TRUE(At("Can/Jet").IsActive());
    // No frame runs between this call and the checks, so the clips must be undone at once, back to
    // the inactive jet and its own scale of 3.
    can.SetBool("On", false);
    EXPECT_FALSE(At("Can/Jet").IsActive());
    EXPECT_EQ(At("Can/Jet").LocalScale(), Vec2(3));
}

TEST(AnimatorTest, TimedCallsMayHideTheirOwnObjectEvenWhileTimeStandsStill) {
    Build(R"(
- name: Panel
  CanvasGroup: {}
  Animator:
    unscaled: true
    clip: {alpha: [[0, 0], [1, 1, linear]], calls: [[0, "Dot:SetActive", false], [1, SetActive, false]]}
  children: [{name: Dot}])");
    // The animator is unscaled, so its clip runs on while scaled time is stopped.
    Time::SetScale(0);
    RunSeconds(0.5f);
    // The call at 0 names a child before the colon and hides Dot. The one at 1 has no such path
    // and hides the panel itself, from inside its own animator's update.
    EXPECT_FALSE(At("Panel/Dot").IsActive());
    EXPECT_NEAR(At<CanvasGroup>("Panel").alpha, 0.5, 1e-3);
    RunSeconds(0.5f);
    EXPECT_FALSE(At("Panel").IsActive());
    EXPECT_TRUE(At<Animator>("Panel").IsPlaying()) << "it starts over when it is shown again";
}

TEST(AnimatorTest, FaultsAreReportedAtLoad) {
    for (const auto& [values, problem] : {std::pair{"{clip: {hight: [[0, 1]]}}", "hight"},
                                          {"{clip: {children: {Ghost: {x: [[0, 1]]}}}}", "Ghost"},
                                          {"{clip: {calls: [[1, Explode]]}}", "Explode"},
                                          {"{clip: {x: [[1, 0], [0, 1]]}}", "order"},
                                          {"{clip: {repeat: loop, x: [[0, 0], [0.01, 1]]}}", "a frame"},
                                          {"{triggers: {go: Away}}", "Away"},
                                          {"{speed: 1e30, clip: {x: [[0, 0], [1, 1]]}}", "'1e30'"},
                                          {"{speed: 0, clip: {x: [[0, 0], [1, 1]]}}", "'0'"},
                                          {"{offset: -5, clip: {x: [[0, 0], [1, 1]]}}", "'-5'"}}) {
        // The object is inactive and no frame runs, so whatever is reported was found while
        // loading. The loop of 0.01 s is refused for being shorter than a frame of 1/60 s.
        Build(fmt::format("- {{name: Thing, active: false, Animator: {}}}", values));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(problem)));
    }
}

// A key or length that is refused costs its line, and the clip plays the rest: its other keys, its
// calls and its end, which whatever follows it waits for. Each fault is told once, so each differs.
TEST(AnimatorTest, ARefusedKeyCostsItsLineAndTheClipPlaysTheRest) {
    const auto x = [](Object& thing) { return thing.Position().x; };
    const auto scale_x = [](Object& thing) { return thing.LocalScale().x; };
    const auto scale_y = [](Object& thing) { return thing.LocalScale().y; };
    const auto angle = [](Object& thing) { return thing.Angle(); };
    // Each case puts one bad value in a track. The expected number is what the remaining keys
    // give, or the untouched 0 where only the length is bad.
    const struct {
        const char* track;
        const char* problem;
        std::function<float(Object&)> shown;
        float expected;
    } cases[] = {
        {"x: [[0, 1], [1e30, 2]]", "'1e30' is outside the range 0 to 60", x, 1},
        {"x: [[-1e30, 1], [0.5, 2]]", "'-1e30' is outside the range 0 to 60", x, 2},
        {"x: [[0, 1], [-0.5, 2]]", "'-0.5' is outside the range 0 to 60", x, 1},
        {"x: [[0, -1e30], [0.5, 2]]", "'-1e30' is outside the range -10000 to 10000", x, 2},
        {"x: [[0, 1], [nan, 2]]", "'nan' is not a number", x, 1},
        {"x: [[0, lots], [0.5, 2]]", "'lots' is not a number", x, 2},
        {"scale_x: [[0, 1e30], [0.5, 2]]", "'1e30' is outside the range -10000 to 10000", scale_x, 2},
        {"scale: [[0, [1, 2e30]], [0.5, 3]]", "'2e30' is outside the range -10000 to 10000", scale_y, 3},
        {"angle: [[0, 3e30], [0.5, 30]]", "'3e30' is outside the range -10000 to 10000", angle, 30},
        {"length: 1e30", "'1e30' is outside the range 0.0166667 to 60", x, 0},
    };
    int built = 0;
    for (const auto& [track, problem, shown, expected] : cases) {
        SCOPED_TRACE(track);
        const std::string name = fmt::format("Thing{}", ++built);
        Build(fmt::format(R"(
- name: {}
  Animator:
    clips:
      Go:
        {}
        calls: [[1, "Done:SetActive", true]]
      After: {{children: {{Done: {{y: [[0, 5]]}}}}}}
    start: Go
    next: {{Go: After}}
  children: [{{name: Done, active: false}}])",
                          name, track));
        // By 0.75 s the keys at 0.5 s have been reached, while the call at 1 s is still to come.
        RunSeconds(0.75f);
        EXPECT_THAT(TakeErrors(), ElementsAre(fmt::format("test:6: {}", problem)));
        EXPECT_NEAR(shown(At(name)), expected, 1e-3);
        // This brings the total to 1.5 s, past the call at 1 s and into After, whose only key puts
        // Done at 5.
        RunSeconds(0.75f);
        EXPECT_TRUE(At(name + "/Done").IsActive()) << "the call was made";
        EXPECT_EQ(At(name + "/Done").Position().y, 5) << "the clip ended and the next one followed";
    }
}

// The clip lasts until the time of its last key, even if that key's value is refused.
TEST(AnimatorTest, AKeyRefusedForItsValueStillCountsInTheClipsLength) {
    Build("- {name: Thing, Animator: {clip: {x: [[0, 1], [2, 1e30]]}}}");
    // 1.5 s is past the only accepted key, at 0, but short of the refused one at 2 s. The next
    // second takes the clip to 2.5 s and so past its end.
    RunSeconds(1.5f);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("'1e30' is outside the range")));
    EXPECT_TRUE(At<Animator>("Thing").IsPlaying());
    RunSeconds(1);
    EXPECT_FALSE(At<Animator>("Thing").IsPlaying());
}

TEST(AnimatorTest, ACallWhoseTimeIsRefusedIsMadeAtTheStart) {
    Build(R"(
- name: Can
  Animator: {clip: {calls: [[1e30, "Jet:SetActive", true], [-1, "Jet/Drop:SetActive", true]]}}
  children: [{name: Jet, active: false, children: [{name: Drop, active: false}]}])");
    // Both refused times count as 0, so two frames are enough for both calls and for the clip to
    // end.
    RunFrames(2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("'1e30' is outside the range 0 to 60"),
                                          HasSubstr("'-1' is outside the range 0 to 60")));
    EXPECT_TRUE(At("Can/Jet/Drop").IsActive());
    EXPECT_FALSE(At<Animator>("Can").IsPlaying());
}

TEST(AnimatorTest, ADamagedClipFileIsReportedOnceHoweverManyUseIt) {
    const TemporaryFolder folder;
    Assets::AddRoot(folder.Path());
    // The list on the first line lacks its last bracket, so the parser only trips on the second
    // line, which is the one the error names.
    folder.Write("clips/torn.yaml", "x: [[0, 1], [1, 2]\nalpha: [[0, 0]]");
    // Three animators ask for the same clip file, yet the fault is expected once.
    for (int copy = 0; copy < 3; ++copy) Build("- {name: Thing, Animator: {clip: torn}}");
    RunFrames(10);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("clips/torn.yaml:2:")));
}

}  // namespace
}  // namespace test
