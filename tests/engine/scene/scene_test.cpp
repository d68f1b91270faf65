/*
 * Writes small YAML scenes and templates into temporary asset folders, turns them into objects,
 * and compares the objects, the order of their life-cycle events and the exact error texts with
 * what is expected. Objects come about in two main ways: Stage::Load reads a scene file from an
 * asset root and finishes over later frames, while Build takes the YAML text itself and reports
 * faults under the name "test". Probes write to a shared story; TakeStory and TakeErrors hand over
 * what has gathered and empty it, so a test takes one before the step whose entries it wants
 * alone. The SceneValues tests work below that, on Value::Parse and Schema::Read, without objects.
 */
#include <chrono>

#include "engine/scene/assets.h"
#include "engine/scene/stage.h"
#include "engine/scene/template.h"
#include "tests/engine/core/probe.h"

namespace test {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Lt;
using testing::SizeIs;

// Probes exist only in this program, so their files cannot lie among the checked assets.
class Scenes : public WithProbe {
protected:
    Scenes() {
        Assets::AddRoot(folder_.Path());
        // Each Probe notes its own life-cycle steps in the story, so this one object is enough to
        // show when the new scene arrives.
        folder_.Write("scenes/Next.yaml", "objects: [{name: new, Probe: {}}]");
        // The template names itself as its own child, so whatever walks through templates has to
        // notice the circle and stop.
        folder_.Write("templates/loop.yaml", "children: [{name: again, template: loop}]");
        // With the defaults, the root's label becomes "red pair" and its other the child inner;
        // the child's label is "red", and its slash leads back to the root of the instance.
        folder_.Write("templates/pair.yaml", R"(
params: {colour: red, friend: inner}
Probe: {label: "${colour} pair", other: $friend}
children: [{name: inner, at: [1, 2], Probe: {label: $colour, other: /}}]
)");
    }

private:
    // Constructed before the constructor's body runs, which needs its path at once.
    TemporaryFolder folder_;
};

TEST_F(Scenes, ALoadHoldsAtNineTenthsThenSwapsInOrder) {
    // The handle outlives the scene change, so at the end it must turn false by itself when its
    // object is destroyed; nothing here resets it.
    static Handle<Probe> instance;  // as a station's manager keeps itself
    instance = &NewProbe("old");
    // Carried over to the new scene, this probe is neither disabled nor destroyed, which is why
    // the story below has no line for it.
    NewProbe("kept").Owner().KeepAcrossScenes();
    Stage::ActiveSceneChanged() += {kNoOwner, [] { story.push_back("changed"); }};
    const auto load = Stage::Load("Next");
    // Set before any frame runs, or the load could go on to the swap.
    load->allow_activation = false;
    RunFrames(10);
    EXPECT_EQ(load->progress, 0.9f);
    load->allow_activation = true;
    RunFrames();
    EXPECT_TRUE(load->done);
    // The old scene is gone before the new one is created, and the handlers of the change run once
    // the new objects are enabled but before their "first" entry. Code that listens for the change
    // may thus look up new objects, but must not count on their first step having been made.
    EXPECT_THAT(TakeStory(), ElementsAre("old disable", "old destroy", "new create", "new enable", "changed",
                                         "new first"));
    EXPECT_TRUE(World::FindByName("kept"));
    EXPECT_FALSE(instance);
}

TEST_F(Scenes, AnUnheldLoadStillShowsNineTenthsToTheOldScene) {
    Probe& old = NewProbe("old");
    const auto load = Stage::Load("Next");
    float last_seen = 0;
    // This runs with the old probe's updates, so what remains in last_seen is the progress at its
    // last update before the swap. A load that went straight from a lower figure to done would
    // leave something else there.
    old.on_update = {&old, [&] { last_seen = load->progress; }};
    ASSERT_TRUE(RunUntil([&] { return load->done; }));
    EXPECT_EQ(last_seen, 0.9f);
}

TEST_F(Scenes, AnAddedSceneComesAndGoesBesideTheActiveOne) {
    NewProbe("old");
    // Added rather than swapped in: the old scene stays, and stays active, until MakeActive says
    // otherwise.
    const auto load = Stage::Load("Next", SceneLoad::Mode::Add);
    ASSERT_TRUE(RunUntil([&] { return load->done; }));
    EXPECT_EQ(Stage::ActiveSceneName(), "");
    Stage::MakeActive(*Stage::FindLoaded("Next"));
    // Next is the active scene by now, so this unloads the added one, and the scene that remains
    // has to become active again by itself.
    Stage::Unload(World::ActiveScene());
    RunFrames();
    EXPECT_FALSE(World::FindByName("new"));
    EXPECT_EQ(&At("old").OwningScene(), &World::ActiveScene());
}

// Whatever else is wrong with a scene's file, it is never entered empty: an unknown key costs its line,
// and a damaged template that it names, at any depth or as any value, refuses it.
TEST_F(Scenes, AnUnknownKeyCostsItsLineAndADamagedTemplateRefusesTheScene) {
    // A second root beside the fixture's. Both are searched: the scenes below are read from this
    // folder, while pair and loop still come from the other.
    TemporaryFolder folder;
    Assets::AddRoot(folder.Path());
    folder.Write("scenes/Wide.yaml", "wide: {k0: 0}\nobjects: [{name: new, Probe: {}}]");
    const auto load = Stage::Load("Wide");
    ASSERT_TRUE(load);
    ASSERT_TRUE(RunUntil([&] { return load->done; }));
    EXPECT_TRUE(World::FindByName("new"));
    EXPECT_THAT(TakeErrors(), ElementsAre("scenes/Wide.yaml:1: unknown key 'wide' (known: objects)"));

    // A key given twice spoils the whole file, unlike an unknown key, which costs only its line.
    folder.Write("templates/twice.yaml", "Probe: {label: a, label: b}");
    folder.Write("templates/outer.yaml", "children: [{name: inner, template: twice}]");
    // Four ways to reach twice: directly, through a child of outer, through a component's value,
    // and through an argument. The third holds even though label is a plain text field: a value
    // that equals a template's name is followed like a reference.
    const std::string holes[] = {"template: twice", "template: outer", "Probe: {label: outer}",
                                 "template: pair\n  with: {friend: twice}"};
    for (std::size_t scene = 0; scene < std::size(holes); ++scene) {
        const std::string name = fmt::format("Holed{}", scene);
        folder.Write("scenes/" + name + ".yaml", "objects:\n- name: a\n  " + holes[scene]);
        // A refused load gives back something false, so the result has to be tested before it is
        // used.
        EXPECT_FALSE(Stage::Load(name)) << holes[scene];
        // Exactly one error for each load, although the same template was already found damaged by
        // the load before.
        EXPECT_THAT(TakeErrors(), ElementsAre("templates/twice.yaml:1: 'label' is given twice"))
            << holes[scene];
    }
    // A template within itself does not refuse the scene as a damaged one does, and the search
    // through nested templates must still come to an end.
    folder.Write("scenes/Looped.yaml", "objects: [{name: a, template: loop}, {name: b, template: pair}]");
    EXPECT_TRUE(Stage::Load("Looped"));
}

// A refused place leaves an object at its parent's origin, over others, where a visit stalls: the place
// its template gives plays instead, and where none does the scene is refused like a damaged template.
TEST_F(Scenes, ARefusedPlaceFallsBackToTheTemplatesOrRefusesTheScene) {
    TemporaryFolder folder;
    Assets::AddRoot(folder.Path());
    // Three templates for three outcomes: a good place to fall back on, no place at all, and a
    // place that is itself out of range.
    folder.Write("templates/placed.yaml", "at: [3, 4]\nProbe: {}");
    folder.Write("templates/unplaced.yaml", "Probe: {}");
    folder.Write("templates/far.yaml", "at: [1e30, 0]\nProbe: {}");
    const std::pair<std::string, std::string> refused[] = {
        {"at: [1e30, 0]", "scenes/Far0.yaml:3: '1e30' is outside the range -10000 to 10000"},
        {"template: unplaced\n  at: [0, -1e30]",
         "scenes/Far1.yaml:4: '-1e30' is outside the range -10000 to 10000"},
        {"children: [{name: b, at: [1e30, 0]}]",
         "scenes/Far2.yaml:3: '1e30' is outside the range -10000 to 10000"},
        {"template: far\n  at: [1, 1]", "templates/far.yaml:1: '1e30' is outside the range -10000 to 10000"},
    };
    for (std::size_t scene = 0; scene < std::size(refused); ++scene) {
        const std::string name = fmt::format("Far{}", scene);
        folder.Write("scenes/" + name + ".yaml", "objects:\n- name: a\n  " + refused[scene].first);
        EXPECT_FALSE(Stage::Load(name)) << refused[scene].first;
        EXPECT_THAT(TakeErrors(), ElementsAre(refused[scene].second)) << refused[scene].first;
    }

    // The same bad place as in the first case, but now the template has one of its own to use.
    folder.Write("scenes/Near.yaml", "objects:\n- name: a\n  template: placed\n  at: [1e30, 0]");
    const auto load = Stage::Load("Near");
    ASSERT_TRUE(load);
    ASSERT_TRUE(RunUntil([&] { return load->done; }));
    // The template's [3, 4] stands; a place of two numbers leaves z at 0.
    EXPECT_EQ(At("a").LocalPosition(), Vec3(3, 4, 0));
    // The fault is still reported although the scene loads.
    EXPECT_THAT(TakeErrors(), ElementsAre("scenes/Near.yaml:4: '1e30' is outside the range -10000 to 10000"));
}

// A place that a template's parameter gives is checked with what each use gives, however deep the use,
// and is blamed where that was written: a card given a place beyond the world lay over the others.
TEST_F(Scenes, APlaceThatAnArgumentGivesIsCheckedAtEachUse) {
    TemporaryFolder folder;
    Assets::AddRoot(folder.Path());
    // The place is known only once x is, so the template cannot be judged alone: the default 1 is
    // good, and 1e30 from a scene is not.
    folder.Write("templates/card.yaml", "params: {x: 1}\nat: [$x, 0]\nProbe: {}");
    // The first x is card's parameter and $x is row's own, so a value given to row travels on to
    // card's place.
    folder.Write("templates/row.yaml",
                 "params: {x: 2}\nchildren: [{name: c, template: card, with: {x: $x}}]");
    // Gives a named child that an override can fill with further templates.
    folder.Write("templates/tray.yaml", "children: [{name: Content}]");
    folder.Write("templates/sunk.yaml", "params: {x: 1}\nat: [$x, -1e30]");
    const std::pair<std::string, std::string> refused[] = {
        {"template: card\n  with: {x: 1e30}",
         "scenes/Given0.yaml:4: '1e30' is outside the range -10000 to 10000"},
        {"template: card\n  with: {x: nan}", "scenes/Given1.yaml:4: 'nan' is not a number"},
        {"template: card\n  with: {x: far}", "scenes/Given2.yaml:4: 'far' is not a number"},
        {"template: row\n  with: {x: -1e30}",
         "scenes/Given3.yaml:4: '-1e30' is outside the range -10000 to 10000"},
        {"template: tray\n  override: {Content: {children: [{name: c, template: card, with: {x: 1e30}}]}}",
         "scenes/Given4.yaml:4: '1e30' is outside the range -10000 to 10000"},
        {"children: [{name: s, template: sunk}]",
         "templates/sunk.yaml:2: '-1e30' is outside the range -10000 to 10000"},
    };
    for (std::size_t scene = 0; scene < std::size(refused); ++scene) {
        const std::string name = fmt::format("Given{}", scene);
        folder.Write("scenes/" + name + ".yaml", "objects:\n- name: a\n  " + refused[scene].first);
        EXPECT_FALSE(Stage::Load(name)) << refused[scene].first;
        EXPECT_THAT(TakeErrors(), ElementsAre(refused[scene].second)) << refused[scene].first;
    }

    // A parameter with a null default is no fault as long as a value arrives before the place is
    // worked out.
    folder.Write("templates/free.yaml", "params: {x: ~}\nat: [$x, 0]");  // each use gives it
    folder.Write(
        "scenes/Given.yaml",
        "objects: [{name: a, template: row, with: {x: 5}}, {name: b, template: free, with: {x: 3}}]");
    const auto load = Stage::Load("Given");
    ASSERT_TRUE(load);
    ASSERT_TRUE(RunUntil([&] { return load->done; }));
    // The 5 given to row reaches card as its x, in place of both defaults, 2 and 1.
    EXPECT_EQ(At("a/c").LocalPosition(), Vec3(5, 0, 0));
    EXPECT_EQ(At("b").LocalPosition(), Vec3(3, 0, 0));
    EXPECT_THAT(TakeErrors(), ElementsAre());
}

TEST_F(Scenes, ReferencesStartInTheFileThatWroteThem) {
    // The scene has an inner of its own so that the name can mean two things. Instance one uses
    // the template's default friend, written in pair, and finds one/inner; instance two is given
    // the same word by the scene and finds the scene's inner. The first object also refers to
    // one/inner, which is listed after it, so references must work forwards too.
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
    // The override was written in the scene, so its "one" is looked up from there and replaces the
    // template's slash.
    EXPECT_EQ(At<Probe>("two/inner").other, &At<Probe>("one"));
    EXPECT_EQ(At<Probe>("two/inner").label, "blue");
    EXPECT_EQ(At("two/inner").LocalPosition().x, 5);
    // Drops the entries that building made, so that only the call below is left to compare.
    TakeStory();
    At<Probe>("inner").poked();
    EXPECT_THAT(TakeStory(), ElementsAre("inner poked"));
}

TEST_F(Scenes, AnInstanceIsCreatedAndEnabledInsideTheCall) {
    // No frame runs before the check, so all four entries must have been made when the call
    // returns. The whole tree is created before any of it is enabled, and parents come before
    // children.
    Template::Find("pair").Instantiate();
    EXPECT_THAT(TakeStory(), ElementsAre("pair create", "inner create", "pair enable", "inner enable"));
    // A template is found by name, not by path: steps that lead out of the folder and back to the
    // same file find nothing.
    EXPECT_FALSE(Template::Find("../templates/pair"));
}

TEST(SceneValues, AMapsOwnKeysWinOverMergedOnes) {
    // The merge is written before b's own y, yet 3 wins over the shared 2. The merge key is not a
    // member itself, which leaves x and y: two members.
    const Value file = Value::Parse("a: &shared {x: 1, y: 2}\nb: {<<: *shared, y: 3}", "test");
    EXPECT_EQ(file.At("b").Members().size(), 2u);
    EXPECT_EQ(file.At("b").At("x").Text(), "1");
    EXPECT_EQ(file.At("b").At("y").Text(), "3");
}

// Each key is checked against the earlier ones; a damaged file of many keys must not hold the game up.
TEST(SceneValues, AWideMapTakesTimeInProportionToItsKeys) {
    const auto seconds_for = [](int keys) {
        std::string yaml = "{";
        for (int key = 0; key < keys; ++key) yaml += fmt::format("k{}: 0, ", key);
        // The last key differs from k0 only in its ending, and it brings the count to keys + 1. It
        // also takes up the comma that the loop leaves behind.
        yaml += "k0x: 0}";
        double best = 1e9;
        for (int round = 0; round < 3; ++round) {
            const auto start = std::chrono::steady_clock::now();
            EXPECT_EQ(Value::Parse(yaml, "test").Members().size(), std::size_t(keys + 1));
            // The best of three rounds counts, so that one pause of the machine does not spoil the
            // measurement.
            best = std::min(best,
                            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        return best;
    };
    const double few = seconds_for(8'000), many = seconds_for(80'000);
    // Ten times the keys should take about ten times as long; checking each key against all the
    // others would take about a hundred times. The limit of 25 lies between the two and leaves
    // room for noise.
    EXPECT_LT(many, 25 * few) << few << " s, then " << many << " s";
}

// The same when the map's values are laid over a template's for the same component.
TEST_F(Scenes, AWideComponentOverATemplatesTakesTimeInProportionToItsKeys) {
    const auto seconds_for = [](int keys) {
        // The label is laid over the template's "${colour} pair", while the k keys are unknown to
        // the Probe and cost one error each.
        std::string yaml = "[{name: a, template: pair, Probe: {label: given";
        for (int key = 0; key < keys; ++key) yaml += fmt::format(", k{}: 0", key);
        const auto start = std::chrono::steady_clock::now();
        Build(yaml + "}}]");
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Taking the errors here also empties the list, so that the second run counts only its
        // own.
        EXPECT_THAT(TakeErrors(), SizeIs(keys));
        EXPECT_EQ(At<Probe>("a").label, "given");
        return seconds;
    };
    const double few = seconds_for(8'000), many = seconds_for(80'000);
    EXPECT_LT(many, 25 * few) << few << " s, then " << many << " s";
}

// A few bytes of aliases can stand for a value within itself or for a billion copies of one.
TEST(SceneValues, AliasesThatNeverEndAreAFaultWithTheirLine) {
    // Each level lists the one before it ten times: a0 holds 10 values, a1 stands for 100 and a8
    // for 1,000,000,000, all from less than a kilobyte of text. The count therefore has to be
    // stopped while aliases are followed, not after.
    std::string explosion = "a0: &a0 [x, x, x, x, x, x, x, x, x, x]\n";
    for (int level = 1; level < 9; ++level) {
        const std::string before = "*a" + std::to_string(level - 1);
        explosion += fmt::format("a{0}: &a{0} [{1}]\n", level, fmt::join(std::vector(10, before), ", "));
    }
    // Some of these are circles of aliases, one of them through a merge; 70 plain brackets pass
    // the same limit of 64 without any alias. For the brackets that are never closed only the line
    // is compared, not the wording.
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
            // Reached only when Parse accepts the text, which is a failure too.
            ADD_FAILURE() << yaml;
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), HasSubstr(message)) << yaml;
        }
    }
}

TEST_F(Scenes, ADamagedOrAbsurdlyLargeTemplateIsReportedOnceHoweverOftenItIsUsed) {
    TemporaryFolder folder;
    Assets::AddRoot(folder.Path());
    // The bracket is closed by a brace, so the file cannot be parsed at all.
    folder.Write("templates/torn.yaml", "Probe: {label: [a, b}");
    // Three rounds with two uses each, one by name in a scene and one by Instantiate, must
    // together give a single report.
    for (int copy = 0; copy < 3; ++copy) {
        Build("[{name: b, template: torn}]");
        Template::Find("torn").Instantiate();
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("templates/torn.yaml:1:")));

    // This file does parse; the fault is in a single value, and it too is reported once for three
    // uses.
    folder.Write("templates/odd.yaml", "Probe: {order: 1.5}");
    for (int copy = 0; copy < 3; ++copy) Build("[{name: d, template: odd}]");
    EXPECT_THAT(TakeErrors(), ElementsAre("templates/odd.yaml:1: '1.5' is not a whole number"));

    folder.Write("templates/huge.yaml", "");
    // One byte over the limit, reached without writing the content out. The error must be about
    // the size, not about what the file holds.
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
        // Other errors may stand beside the expected one here; only its presence is checked.
        EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr(message)));
    }
    // An unknown parameter costs only itself: the template is built with the others.
    Build("[{name: b, template: pair, with: {size: 1, colour: blue}}]");
    EXPECT_THAT(TakeErrors(), ElementsAre("test:1: unknown parameter 'size'"));
    EXPECT_EQ(At<Probe>("b").label, "blue pair");
    EXPECT_EQ(At<Probe>("b/inner").label, "blue");
}

// Scene values with the ranges that the engine's components state for their kinds of number.
struct Sane {
    // Ties each key to its field and range. A field is written only by a value that passes, which
    // is how the defaults below survive a refusal.
    void Describe(Schema& schema) {
        schema.Optional("wait", wait, kSeconds);
        schema.Optional("count", count, kCount);
        schema.Optional("size", size, kSize);
        schema.Optional("box", box, kSize);
        schema.Optional("pace", pace, kLasting);
        // The range applies to the size and leaves the sign free: -3 passes, while 0 is too small
        // in either direction.
        schema.Optional("turn", turn, EitherWay(kUnitsASecond));
        schema.Optional("steps", steps, kCount);
    }
    // The defaults all differ from the refused values, so one that slipped through would show in
    // the checks.
    float wait = 1;
    int count = 2;
    float size = 3;
    std::optional<Vec2> box;
    float pace = 4;
    float turn = 5;
    std::vector<int> steps;
};

TEST(SceneValues, ANumberOutsideItsRangeIsAFaultWithItsLineAndTheDefaultStands) {
    // 1e20 fits a float and is out of range, while 1e39 is beyond what a float can hold and so
    // counts as no number.
    const std::pair<std::string, std::string> refused[] = {
        {"wait: 1e6", "'1e6' is outside the range 0 to 60"},
        {"wait: 3600", "'3600' is outside the range 0 to 60"},
        {"wait: 1e20", "'1e20' is outside the range 0 to 60"},
        {"wait: -0.5", "'-0.5' is outside the range 0 to 60"},
        {"wait: 1e39", "'1e39' is not a number"},
        {"count: 2147483647", "'2147483647' is outside the range 0 to 1000"},
        {"count: -1", "'-1' is outside the range 0 to 1000"},
        {"size: 1e9", "'1e9' is outside the range 0 to 10000"},
        {"box: [1, -2]", "'-2' is outside the range 0 to 10000"},
        {"box: [1e7, 1]", "'1e7' is outside the range 0 to 10000"},
        // What comes round again, or moves, must last at least a frame and end within a minute.
        {"pace: 0", "'0' is outside the range 0.0166667 to 60"},
        {"pace: 1e-30", "'1e-30' is outside the range 0.0166667 to 60"},
        {"turn: 0", "'0' is outside the range 0.5 to 1000 in size, either way"},
        {"turn: -1e-30", "'-1e-30' is outside the range 0.5 to 1000 in size, either way"},
        {"turn: -1e30", "'-1e30' is outside the range 0.5 to 1000 in size, either way"},
        {"steps: [1, 2000]", "'2000' is outside the range 0 to 1000"},
    };
    for (const auto& [yaml, fault] : refused) {
        Sane read;
        Schema::Read(Value::Parse("\n" + yaml, "test"), read);
        EXPECT_THAT(TakeErrors(), ElementsAre("test:2: " + fault)) << yaml;
        EXPECT_EQ(read.wait, 1);
        EXPECT_EQ(read.count, 2);
        EXPECT_EQ(read.size, 3);
        // One bad number refuses the whole pair: [1, -2] leaves box unset, not half filled.
        EXPECT_FALSE(read.box);
        EXPECT_EQ(read.pace, 4);
        EXPECT_EQ(read.turn, 5);
        // Likewise [1, 2000] leaves the list empty and does not keep the good 1.
        EXPECT_THAT(read.steps, testing::IsEmpty());
    }
    // The ends of a range belong to it: 60, 0 and 10000 are taken. A pace of 0.02 lies just above
    // the least, 0.0166667.
    Sane read;
    Schema::Read(
        Value::Parse("{wait: 60, count: 0, size: 10000, box: [0, 2], pace: 0.02, turn: -3, steps: [1]}",
                     "test"),
        read);
    EXPECT_EQ(read.wait, 60);
    EXPECT_EQ(read.count, 0);
    EXPECT_EQ(read.size, 10000);
    EXPECT_EQ(read.box, Vec2(0, 2));
    EXPECT_EQ(read.pace, 0.02f);
    EXPECT_EQ(read.turn, -3);
    EXPECT_THAT(read.steps, ElementsAre(1));
}

// A place beyond the world sends whatever goes there on a journey that never ends.
TEST_F(Scenes, APlaceOrScaleFarBeyondTheWorldIsAFaultAndTheObjectStaysAsItWas) {
    // Build keeps the object and reports both faults, where Stage::Load refuses a scene with such
    // a place. The good 2 is dropped along with the 1e30, so the object stays at the origin.
    Build("[{name: far, at: [1e30, 2], scale: -1e30}]");
    EXPECT_THAT(TakeErrors(), ElementsAre("test:1: '1e30' is outside the range -10000 to 10000",
                                          "test:1: '-1e30' is outside the range -10000 to 10000"));
    EXPECT_EQ(At("far").LocalPosition(), Vec3(0));
    EXPECT_EQ(At("far").LocalScale(), Vec2(1));

    // A template's argument is blamed on the file that gave it.
    TemporaryFolder folder;
    Assets::AddRoot(folder.Path());
    folder.Write("templates/placed.yaml", "params: {x: 0}\nat: [$x, 0]");
    Build("[{name: given, template: placed, with: {x: 2e4}}]");
    // The number is quoted as it was written, 2e4, not as 20000.
    EXPECT_THAT(TakeErrors(), ElementsAre("test:1: '2e4' is outside the range -10000 to 10000"));
}

// Wherever a damaged file puts megabytes, its error quotes a line's worth of them. (A key has at most
// 1024 characters, or the file does not parse.)
TEST_F(Scenes, AHugeValueIsQuotedByItsStartAndItsLength) {
    const std::string huge(5'000'000, 'x'), long_key(1000, 'x');
    // Each case puts the long text in another spot: a component's value, a reference, a template's
    // name, an operation, an asset's name or a key. The number beside it is the length that the
    // error must state.
    const std::pair<std::string, std::size_t> cases[] = {
        {"Probe: {order: " + huge + "}", huge.size()},
        {"Probe: {other: " + huge + "}", huge.size()},
        {"template: " + huge, huge.size()},
        {"Probe: {poked: {call: " + huge + "}}", huge.size()},
        {"SpriteRenderer: {sprite: " + huge + "}", huge.size()},
        {"WorldText: {font: " + huge + "}", huge.size()},
        {"Probe: {" + long_key + ": x}", long_key.size()},
        {long_key + ": {}", long_key.size()},
    };
    for (const auto& [yaml, length] : cases) {
        Build("- name: a\n  " + yaml);
        const auto errors = TakeErrors();
        // The keys and the values consist of the same letter, so the first 80 of huge serve for
        // both.
        EXPECT_THAT(errors,
                    Contains(HasSubstr(fmt::format("'{}'... ({} characters)", huge.substr(0, 80), length))))
            << yaml.substr(0, 40);
        EXPECT_THAT(errors, Each(SizeIs(Lt(300u)))) << yaml.substr(0, 40);
    }
    // Exactly 80 characters are quoted whole; from 81 on the text is cut to 80 and its full length
    // added.
    EXPECT_EQ(Log::Quoted(std::string(80, 'y')), "'" + std::string(80, 'y') + "'");
    EXPECT_EQ(Log::Quoted(std::string(40, 'y') + std::string(41, 'z')),
              "'" + std::string(40, 'y') + std::string(40, 'z') + "'... (81 characters)");
    EXPECT_EQ(Log::Shortened(std::string(81, 'w')), std::string(80, 'w') + "... (81 characters)");
    // The letter put at index 79 takes two bytes in UTF-8, so the text has 101 bytes but 100
    // characters. Both the cut and the count go by characters; a cut after 80 bytes would split
    // the letter.
    EXPECT_EQ(Log::Quoted(std::string(100, 'y').replace(79, 1, "д")),
              "'" + std::string(79, 'y') + "д'... (100 characters)");
}

}  // namespace
}  // namespace test
