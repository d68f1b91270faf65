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
    bird.Require<Animator>().SetEnabled(true);
    RunSeconds(0.75f);
    EXPECT_NEAR(bird.Position().y, 6.5, 1e-3);
    bird.SetActive(false);
    bird.SetActive(true);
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
    can.Owner().SetActive(false);
    can.Owner().SetActive(true);
    RunFrames();
    EXPECT_EQ(At("Can/Lid").Angle(), 60);

    can.SetBool("On", true);
    RunSeconds(1);
    can.SetBool("On", true);
    EXPECT_EQ(At("Can/Lid").Angle(), 0);
    EXPECT_EQ(At("Can/Jet").LocalScale(), Vec2(6));
    EXPECT_TRUE(At("Can/Jet").IsActive());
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
    Time::SetScale(0);
    RunSeconds(0.5f);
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
                                          {"{triggers: {go: Away}}", "Away"}}) {
        Build(fmt::format("- {{name: Thing, active: false, Animator: {}}}", values));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(problem)));
    }
}

TEST(AnimatorTest, ADamagedClipFileIsReportedOnceHoweverManyUseIt) {
    const TemporaryFolder folder;
    Assets::AddRoot(folder.Path());
    folder.Write("clips/torn.yaml", "x: [[0, 1], [1, 2]\nalpha: [[0, 0]]");
    for (int copy = 0; copy < 3; ++copy) Build("- {name: Thing, Animator: {clip: torn}}");
    RunFrames(10);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("clips/torn.yaml:2:")));
}

}  // namespace
}  // namespace test
