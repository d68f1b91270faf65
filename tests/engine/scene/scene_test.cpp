#include "engine/scene/assets.h"
#include "engine/scene/stage.h"
#include "engine/scene/template.h"
#include "tests/engine/core/probe.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Probes exist only in this program, so their files cannot lie among the checked assets.
class Scenes : public WithProbe {
protected:
    Scenes() {
        Assets::AddRoot(folder_.Path());
        folder_.Write("scenes/Next.yaml", "objects: [{name: new, Probe: {}}]");
        folder_.Write("templates/loop.yaml", "children: [{name: again, template: loop}]");
        folder_.Write("templates/pair.yaml", R"(
params: {colour: red, friend: inner}
Probe: {label: "${colour} pair", other: $friend}
children: [{name: inner, at: [1, 2], Probe: {label: $colour, other: /}}]
)");
    }

private:
    TemporaryFolder folder_;
};

TEST_F(Scenes, ALoadHoldsAtNineTenthsThenSwapsInOrder) {
    static Handle<Probe> instance;  // as a station's manager keeps itself
    instance = &NewProbe("old");
    NewProbe("kept").Owner().KeepAcrossScenes();
    Stage::ActiveSceneChanged() += {kNoOwner, [] { story.push_back("changed"); }};
    const auto load = Stage::Load("Next");
    load->allow_activation = false;
    RunFrames(10);
    EXPECT_EQ(load->progress, 0.9f);
    load->allow_activation = true;
    RunFrames();
    EXPECT_TRUE(load->done);
    EXPECT_THAT(TakeStory(), ElementsAre("old disable", "old destroy", "new create", "new enable", "changed",
                                         "new first"));
    EXPECT_TRUE(World::FindByName("kept"));
    EXPECT_FALSE(instance);
}

TEST_F(Scenes, AnUnheldLoadStillShowsNineTenthsToTheOldScene) {
    Probe& old = NewProbe("old");
    const auto load = Stage::Load("Next");
    float last_seen = 0;
    old.on_update = {&old, [&] { last_seen = load->progress; }};
    ASSERT_TRUE(RunUntil([&] { return load->done; }));
    EXPECT_EQ(last_seen, 0.9f);
}

TEST_F(Scenes, AnAddedSceneComesAndGoesBesideTheActiveOne) {
    NewProbe("old");
    const auto load = Stage::Load("Next", SceneLoad::Mode::Add);
    ASSERT_TRUE(RunUntil([&] { return load->done; }));
    EXPECT_EQ(Stage::ActiveSceneName(), "");
    Stage::MakeActive(*Stage::FindLoaded("Next"));
    Stage::Unload(World::ActiveScene());
    RunFrames();
    EXPECT_FALSE(World::FindByName("new"));
    EXPECT_EQ(&At("old").OwningScene(), &World::ActiveScene());
}

TEST_F(Scenes, ReferencesStartInTheFileThatWroteThem) {
    Build(R"(
- {name: inner, Probe: {poked: {on: one/inner, call: Tell, with: poked}}}
- {name: one, template: pair}
- name: two
  template: pair
  with: {colour: blue, friend: inner}
  override: {inner: {at: [5, 5], Probe: {other: one}}}
)");
    EXPECT_EQ(At<Probe>("one").other, &At<Probe>("one/inner"));
    EXPECT_EQ(At<Probe>("one/inner").other, &At<Probe>("one"));
    EXPECT_EQ(At<Probe>("two").other, &At<Probe>("inner"));
    EXPECT_EQ(At<Probe>("two").label, "blue pair");
    EXPECT_EQ(At<Probe>("two/inner").other, &At<Probe>("one"));
    EXPECT_EQ(At<Probe>("two/inner").label, "blue");
    EXPECT_EQ(At("two/inner").LocalPosition().x, 5);
    TakeStory();
    At<Probe>("inner").poked();
    EXPECT_THAT(TakeStory(), ElementsAre("inner poked"));
}

TEST_F(Scenes, AnInstanceIsCreatedAndEnabledInsideTheCall) {
    Template::Find("pair").Instantiate();
    EXPECT_THAT(TakeStory(), ElementsAre("pair create", "inner create", "pair enable", "inner enable"));
    EXPECT_FALSE(Template::Find("../templates/pair"));
}

TEST(SceneValues, AMapsOwnKeysWinOverMergedOnes) {
    const Value file = Value::Parse("a: &shared {x: 1, y: 2}\nb: {<<: *shared, y: 3}", "test");
    EXPECT_EQ(file.At("b").Members().size(), 2u);
    EXPECT_EQ(file.At("b").At("x").Text(), "1");
    EXPECT_EQ(file.At("b").At("y").Text(), "3");
}

// A few bytes of aliases can stand for a value within itself or for a billion copies of one.
TEST(SceneValues, AliasesThatNeverEndAreAFaultWithTheirLine) {
    std::string explosion = "a0: &a0 [x, x, x, x, x, x, x, x, x, x]\n";
    for (int level = 1; level < 9; ++level) {
        const std::string before = "*a" + std::to_string(level - 1);
        explosion += fmt::format("a{0}: &a{0} [{1}]\n", level, fmt::join(std::vector(10, before), ", "));
    }
    const std::pair<std::string, std::string> cases[] = {
        {"objects: &o [*o]", "test:1: values nest more than 64 deep"},
        {"a: 1\nb: &m {c: *m}", "test:2: values nest more than 64 deep"},
        {"a: &m {<<: *m}", "test:1: values nest more than 64 deep"},
        {"a: &p [&q [*p, *q]]", "test:1: values nest more than 64 deep"},
        {std::string(70, '[') + std::string(70, ']'), "test:1: values nest more than 64 deep"},
        {std::string(100000, '['), "test:1:"},
        {explosion, "the file holds more than 200000 values"},
        {explosion + "b: {<<: *a8}", "the file holds more than 200000 values"},
    };
    for (const auto& [yaml, message] : cases) {
        try {
            Value::Parse(yaml, "test");
            ADD_FAILURE() << yaml;
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), HasSubstr(message)) << yaml;
        }
    }
}

TEST_F(Scenes, ADamagedOrAbsurdlyLargeTemplateIsReportedOnceHoweverOftenItIsUsed) {
    TemporaryFolder folder;
    Assets::AddRoot(folder.Path());
    folder.Write("templates/torn.yaml", "Probe: {label: [a, b}");
    for (int copy = 0; copy < 3; ++copy) {
        Build("[{name: b, template: torn}]");
        Template::Find("torn").Instantiate();
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("templates/torn.yaml:1:")));

    folder.Write("templates/huge.yaml", "");
    std::filesystem::resize_file(folder.Path() / "templates/huge.yaml", Assets::kLargestRead + 1);
    Build("[{name: c, template: huge}]");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("templates/huge.yaml: larger than")));
}

TEST_F(Scenes, EveryFaultIsReportedWithItsLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"Probe: {lable: x}", "test:2: unknown key 'lable'"},
        {"Prob: {}", "test:2: unknown component 'Prob'"},
        {"Probe: {other: nobody}", "test:2: no object 'nobody'"},
        {"Probe: {order: 1.5}", "test:2: '1.5' is not a whole number"},
        {"Probe: {poked: {call: Shout}}", "test:2: 'a' has no operation 'Shout'"},
        {"postion: [1, 2]", "test:2: unknown key 'postion'"},
        {"template: lost", "test:2: no template 'lost'"},
        {"template: loop", "templates/loop.yaml:1: the template contains itself"},
        {"template: pair\n  with: {size: 1}", "test:3: unknown parameter 'size'"},
    };
    for (const auto& [yaml, message] : cases) {
        Build("- name: a\n  " + yaml);
        EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr(message)));
    }
}

}  // namespace
}  // namespace test
