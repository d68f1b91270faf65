/*
 * Checks how objects and components live and die, how events treat their listeners, and how seeded
 * random numbers and named enums behave. A test builds a small scene, runs frames and compares
 * what the probes told; TakeStory also empties the list, so an expectation covers only what
 * happened since the one before. Creation and enabling happen inside Build or SetActive, while
 * first-frame hooks and destruction need RunFrames. Exceptions thrown in hooks and listeners are
 * looked for in TakeErrors.
 */
#include "tests/engine/core/probe.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Objects = WithProbe;
using Events = WithProbe;

TEST_F(Objects, AllAreCreatedThenEnabledThenStartedInFileOrderUnlessTheyStateOne) {
    // The order of c is -1 and comes before the default 0; a and b tie and keep their file order.
    Build("[{name: a, Probe: {}}, {name: b, Probe: {}}, {name: c, Probe: {order: -1}}]");
    EXPECT_THAT(TakeStory(),
                ElementsAre("c create", "a create", "b create", "c enable", "a enable", "b enable"));
    // Two frames, to show that the first-frame hook does not come again in the second.
    RunFrames(2);
    EXPECT_THAT(TakeStory(), ElementsAre("c first", "a first", "b first"));
}

TEST_F(Objects, HidingInTheCreationStepPutsOffEverythingElse) {
    Build("[{name: a, Probe: {hide_on_create: true}, children: [{name: b, Probe: {}}]}]");
    RunFrames();
    EXPECT_THAT(TakeStory(), ElementsAre("a create"));
    // Only b is still to be created, as a had its creation step before it hid; the enable steps
    // then follow for both.
    At("a").SetActive(true);
    RunFrames();
    EXPECT_THAT(TakeStory(), ElementsAre("b create", "a enable", "b enable", "a first", "b first"));
}

TEST_F(Objects, DestructionWaitsForTheEndOfTheFrameAndEmptiesHandles) {
    Build("[{name: a, Probe: {other: ./b}, children: [{name: b, Probe: {}}]}]");
    RunFrames();
    TakeStory();
    const Handle<Probe> child = &At<Probe>("a/b");
    // Half a second is 30 frames at sixty a second: after 29 the child is still there, and the
    // next frame ends it.
    At("a").Destroy(0.5f);
    RunFrames(29);
    EXPECT_TRUE(child);
    RunFrames();
    // The whole tree is disabled before any of it is destroyed, and the parent goes first, so its
    // handle to b still works in its own OnDestroy.
    EXPECT_THAT(TakeStory(), ElementsAre("a disable", "b disable", "a destroy, sees b", "b destroy"));
    EXPECT_FALSE(child);
    EXPECT_THROW(child->Hear(), std::logic_error);
}

TEST_F(Objects, MayMoveUnderOneAnotherWhileTheyDie) {
    struct Homing : Component {
        // Moves the dying object below another object of the same dying scene; the story must
        // still show it disabled and destroyed just once.
        void OnDisable() override { Owner().SetParent(&At("tray")); }
        void OnDestroy() override { guest->SetParent(&Owner()); }
        Handle<Object> guest;
    };
    Build("[{name: tray}, {name: tool, Probe: {}}]");
    Object& kept = NewProbe("kept").Owner();
    // Takes the object out of the scene's fate. It dies here only because Homing puts it under the
    // dying tool, and so its hooks come after the tool's.
    kept.KeepAcrossScenes();
    At("tool").Add<Homing>().guest = &kept;
    World::DestroyScene(World::ActiveScene());
    RunFrames();
    EXPECT_THAT(TakeStory(), ElementsAre("tool disable", "tool destroy", "kept disable", "kept destroy"));
}

TEST_F(Objects, TakeCallsThoughNeverActiveAndThenDieWithoutHooks) {
    Build(R"([{name: a, active: false, Probe: {poked: {call: Tell, with: poked}}}])");
    At<Probe>("a").poked();
    // An object that was never active had no creation step, so it gets no disable or destroy step
    // either.
    At("a").Destroy();
    RunFrames(2);
    EXPECT_THAT(TakeStory(), ElementsAre("a poked"));
}

TEST_F(Objects, AnExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    Probe& thrower = NewProbe("a");
    Probe& next = NewProbe("b");
    // The thrower was made first and updates first, so b being heard proves that the frame went on
    // after the exception.
    thrower.on_update = {&thrower, [] { throw std::runtime_error("oops"); }};
    next.on_update = {&next, &Probe::Hear};
    RunFrames();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("oops")));
    EXPECT_THAT(TakeStory(), ElementsAre("b heard"));
}

TEST_F(Objects, PlacementSurvivesMirroredAndCollapsedParents) {
    Build(R"([{name: mirror, at: [2, 0, 1], scale: [-2, 2]}, {name: flat, scale: 0},
              {name: a, at: [4, 2, 3], angle: -90}])");
    Object& object = At("a");
    EXPECT_EQ(object.Angle(), 270);
    object.SetParent(&At("mirror"));
    // The world position is kept and the local one worked out from it: (4 - 2) / -2 = -1, (2 - 0)
    // / 2 = 1 and 3 - 1 = 2.
    EXPECT_EQ(object.LocalPosition(), Vec3(-1, 1, 2));
    EXPECT_EQ(object.Position(), Vec3(4, 2, 3));
    EXPECT_EQ(object.Scale(), Vec2(1, 1));
    object.SetParent(&At("flat"));
    // A parent of scale 0 has no inverse, so x and y fall onto the parent's place while the depth
    // of 3 is kept.
    EXPECT_EQ(object.Position(), Vec3(0, 0, 3));
    // The object is already a child of flat, so this would close a loop in the tree.
    EXPECT_THROW(At("flat").SetParent(&object), ArgumentException);
}

TEST_F(Events, AreRaisedOverASnapshot) {
    Probe &a = NewProbe("a"), &removed = NewProbe("removed"), &added = NewProbe("added");
    Event<int> event;
    // A removal counts at once, even for a listener whose turn is still to come in this raise,
    // while an addition waits for the next raise. That is why the first raise is silent.
    event += {&a, [&] {
                  event -= {&removed, &Probe::Hear};
                  event += {&added, &Probe::Hear};
              }};
    event += {&removed, &Probe::Hear};
    event(1);
    EXPECT_THAT(TakeStory(), IsEmpty());
    // The handler adds the same listener once more during this raise, yet it is heard once,
    // because the new entry comes too late for it.
    event(2);
    EXPECT_THAT(TakeStory(), ElementsAre("added heard"));
}

TEST_F(Events, KeepHiddenListenersDropDestroyedOnesAndOutliveAThrow) {
    Probe &hidden = NewProbe("hidden"), &gone = NewProbe("gone");
    Event<> event;
    // Put first on purpose: the listeners behind it must still be called after it throws.
    event += {kNoOwner, [] { throw std::runtime_error("oops"); }};
    event += {&gone, &Probe::Hear};
    event += {&hidden, &Probe::Hear};
    hidden.Owner().SetActive(false);
    gone.Destroy();
    RunFrames();
    // Drops what hiding and destroying the two probes told, so that only the raise below is
    // compared.
    TakeStory();
    event();
    EXPECT_THAT(TakeStory(), ElementsAre("hidden heard"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("oops")));
}

// Listens to its source while enabled, by its own hand or another's, and rings it as it is disabled.
class Ear final : public Component {
public:
    void Describe(Schema& schema) override {
        schema.Required("source", source);
        schema.Optional("voice", voice);
    }

private:
    void OnEnable() override {
        // With a voice, the voice is the one called, but the listening still belongs to this
        // component and ends with it.
        if (voice) return Listen(source->poked, {voice.Get(), &Probe::Hear});
        Listen(source->poked, {this, [this] { story.push_back(Owner().Name() + " heard"); }});
    }
    void OnDisable() override {
        // The source may have been destroyed before this component, which leaves the handle empty.
        // When the ring does go out, this component is no longer among the listeners.
        if (source) source->poked();
    }

    Handle<Probe> source, voice;
};

class Listening : public WithProbe {
protected:
    Listening() { Registry::AddComponent<Ear>("Ear"); }
};

TEST_F(Listening, LastsFromTheEnableToTheDisableStepInItsPlaceInTheList) {
    // The ear starts inactive, so that "first" can join the list before it and "last" after it.
    Build(R"([{name: source, Probe: {}}, {name: first, Probe: {}}, {name: last, Probe: {}},
              {name: ear, active: false, Ear: {source: source}}])");
    Event<>& bell = At<Probe>("source").poked;
    bell += {&At<Probe>("first"), &Probe::Hear};
    At("ear").SetActive(true);
    bell += {&At<Probe>("last"), &Probe::Hear};
    TakeStory();
    bell();
    EXPECT_THAT(TakeStory(), ElementsAre("first heard", "ear heard", "last heard"));
    At("ear").SetActive(false);
    // These two are heard through the ring in the ear's own OnDisable; the ear itself is already
    // out of the list.
    EXPECT_THAT(TakeStory(), ElementsAre("first heard", "last heard"));
    At("ear").SetActive(true);
    bell();
    // Enabling again is a new entry at the end of the list, not a return to the old place.
    EXPECT_THAT(TakeStory(), ElementsAre("first heard", "last heard", "ear heard"));
}

TEST_F(Listening, EndsWithTheListenerAndOutlivesTheList) {
    Build(R"([{name: source, Probe: {}}, {name: voice, Probe: {}},
              {name: ear, Ear: {source: source, voice: voice}}, {name: deaf, Ear: {source: source}}])");
    Event<>& bell = At<Probe>("source").poked;
    TakeStory();
    bell();
    EXPECT_THAT(TakeStory(), ElementsAre("voice heard", "deaf heard"));
    // The voice lives on but is heard no more, because the component that set up the listening is
    // gone.
    At("ear").Destroy();
    RunFrames();
    TakeStory();
    bell();
    EXPECT_THAT(TakeStory(), ElementsAre("deaf heard"));
    // The list dies before its listener; destroying "deaf" afterwards must cope with an event that
    // no longer exists.
    At("source").Destroy();
    RunFrames();
    At("deaf").Destroy();
    RunFrames();
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST(Chance, FollowsTheSeedAndNeverDrawsTheUpperBound) {
    const auto draw = [](int seed) {
        Random::Seed(seed);
        std::vector<int> numbers(200);
        // The upper bound is excluded, so -1, 0 and 1 can come up. The fixed seed makes the 200
        // draws the same in every run.
        for (int& number : numbers) number = Random::Range(-1, 2);
        return numbers;
    };
    const auto numbers = draw(7);
    EXPECT_EQ(numbers, draw(7));
    EXPECT_NE(numbers, draw(8));
    EXPECT_THAT(std::set(numbers.begin(), numbers.end()), ElementsAre(-1, 0, 1));
}

NAMED_ENUM(Gear, Reverse = -1, Neutral, Top = 5);

TEST(NamedEnums, KnowExplicitAndFollowingValues) {
    // Neutral has no value of its own and follows Reverse: -1 + 1 = 0.
    EXPECT_EQ(NameOf(Gear::Neutral), "Neutral");
    // A value without a name is written as its number.
    EXPECT_EQ(NameOf(Gear{3}), "3");
    EXPECT_EQ(ParseEnum<Gear>("Top"), Gear::Top);
    // Names are matched by case, and an unknown one gives an empty result, not an exception.
    EXPECT_EQ(ParseEnum<Gear>("top"), std::nullopt);
}

}  // namespace
}  // namespace test
