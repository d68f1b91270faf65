/*
 * Plays animations on a small puppet and checks its callbacks, pose, slots and drawing, then loads
 * faulty files and counts what is reported. The fixture builds the scene first and then hooks
 * handlers into the puppet that turn each start, completion and end into a short string, so a test
 * can compare the whole order of events. The file tests build scenes of their own and expect a
 * fault to cost its line, not the scene.
 */
#include "engine/animation/skeleton.h"

#include "engine/core/errors.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/scene/assets.h"
#include "tests/support/support.h"

namespace test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Allows a hundredth of a unit of error and prints the actual place when a check fails.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "at " << arg.x << ", " << arg.y;
    return Distance(arg, Vec2(x, y)) < 0.01f;
}

// Members are initialised in the order they are declared, so the puppet's scene stands before
// SetUp attaches the handlers that write to the notes.
struct SkeletonTest : testing::Test {
    static Skeleton& Make() {
        Build(
            "- {name: Puppet, Skeleton: {file: puppet}, children: [{name: Ball, BoneFollower: {bone: "
            "hand}}]}");
        return At<Skeleton>("Puppet");
    }
    Callback<const TrackEntry&> Note(std::string what) {
        // A note joins the event, the animation's name and the tag given when it was set, such as
        // "start Raise#A". Without a tag nothing follows the name.
        return {kNoOwner, [this, what](const TrackEntry& entry) {
                    notes.push_back(what + entry.Name() + entry.ObjName());
                }};
    }
    void SetUp() override {
        puppet.started += Note("start ");
        puppet.completed += Note("complete ");
        puppet.ended += Note("end ");
    }
    Vec2 Hand() const { return puppet.BonePosition("hand"); }

    Skeleton& puppet = Make();
    std::vector<std::string> notes;
};

TEST_F(SkeletonTest, AQueueEndsEachEntryOnceWithItsOwnTag) {
    puppet.SetAnimation(0, "Raise", false, "#A");
    puppet.AddAnimation(0, "Idle", true);
    // Raise lasts 30 frames, so after 29 it has started but not completed.
    RunFrames(29);
    EXPECT_THAT(notes, ElementsAre("start Raise#A"));
    // One frame finishes Raise, and 90 more take Idle half way through its second round of 60.
    RunFrames(1 + 90);
    puppet.AddAnimation(0, "Reach", false, 0, "#B");
    // A queued entry waits for the end of the loop's current round. Idle is now at frame 119 of
    // 120, so Reach has yet to start.
    RunFrames(29);
    EXPECT_EQ(puppet.AnimationName(), "Idle");
    RunSeconds(3);
    puppet.ClearTrack(0);
    EXPECT_THAT(notes,
                ElementsAre("start Raise#A", "complete Raise#A", "end Raise#A", "start Idle", "complete Idle",
                            "complete Idle", "end Idle", "start Reach#B", "complete Reach#B", "end Reach#B"));
    // The trace names each animation once, without its tag and however many rounds it played.
    EXPECT_THAT(Traced("anim", "name"), ElementsAre("Raise", "Idle", "Reach"));
}

TEST_F(SkeletonTest, ReplacingEndsAtOnceAndAHandlerMayTakeOver) {
    puppet.ended += {kNoOwner, [&](const TrackEntry& entry) {
                         // This runs while Raise is taking over from Idle. Raise still gets its
                         // start and its end, and Reach, asked for last, keeps the track.
                         if (entry.Name() == "Idle") puppet.SetAnimation(0, "Reach", true);
                     }};
    puppet.SetAnimation(0, "Idle", true);
    // Drop is still queued when Raise is set, which empties the queue, so Drop leaves no note at
    // all.
    puppet.AddAnimation(0, "Drop", true);
    puppet.SetAnimation(0, "Raise", false);
    puppet.ClearTrack(0);
    RunSeconds(2);
    EXPECT_THAT(
        notes, ElementsAre("start Idle", "end Idle", "start Raise", "end Raise", "start Reach", "end Reach"));
}

TEST_F(SkeletonTest, AnUnknownAnimationIsRefusedAndLeavesTheTrack) {
    puppet.SetAnimation(0, "Idle", true);
    try {
        puppet.SetAnimation(0, "Fly", true);
        // Reached only if nothing was thrown.
        FAIL();
    } catch (const ArgumentException& error) {
        EXPECT_STREQ(error.what(), "Animation not found: Fly");
        EXPECT_EQ(error.parameter, "animationName");
    }
    // The cast picks the overload that takes an animation instead of a name.
    EXPECT_THROW(puppet.AddAnimation(0, static_cast<const SkeletonAnimation*>(nullptr), true),
                 ArgumentNullException);
    // Neither refused call may end Idle or start anything.
    EXPECT_THAT(notes, ElementsAre("start Idle"));
}

TEST_F(SkeletonTest, EventsComeOnceEachRoundAtTheSkeletonsOwnPace) {
    std::vector<std::string> signals;
    puppet.signalled +=
        {kNoOwner, [&](const TrackEntry&, const std::string& name) { signals.push_back(name); }};
    puppet.time_scale = 2;
    puppet.SetAnimation(0, "Raise", true);
    // At twice the pace, 0.6 s plays 1.2 s of an animation that lasts 0.5 s: two full rounds and
    // 0.2 s of a third, which has passed Begin but not Top.
    RunSeconds(0.6f);
    EXPECT_THAT(signals, ElementsAre("Begin", "Top", "Begin", "Top", "Begin"));
}

TEST_F(SkeletonTest, ThePoseHoldsLayersBlendsAndCarriesFollowers) {
    EXPECT_THAT(Hand(), IsAt(1, 1));
    puppet.SetAnimation(0, "Raise", false);
    RunSeconds(1);
    EXPECT_THAT(At("Puppet/Ball").Position(), IsAt(0, 2));
    EXPECT_NEAR(At("Puppet/Ball").Angle(), 90, 0.01);
    puppet.SetAnimation(1, "Reach", true);
    // No frame has run since Reach was set, so the position already reflects the new layer on top
    // of Raise.
    EXPECT_THAT(Hand(), IsAt(0, 3));
    puppet.SetEmptyAnimation(1);
    RunFrames();
    puppet.SetAnimation(0, "Idle", true);  // never seen, so not blended from
    puppet.SetAnimation(0, "Relax", true);
    RunSeconds(0.25f);
    // The arm has length 1 and turns about (0, 1). Half way from Raise's 90 degrees back to 0 it
    // stands at 45, which puts the hand at (0.707, 1 + 0.707).
    EXPECT_THAT(Hand(), IsAt(0.707f, 1.707f));
    RunSeconds(0.25f);
    // The skin and the flip show in the pose without another frame, and the flip turns an x of 1
    // into -1.
    puppet.SetSkin("Blue");
    puppet.flip_x = true;
    EXPECT_THAT(Hand(), IsAt(-1, 0.5f));
}

TEST_F(SkeletonTest, CallsHoldWhileHiddenAndSlotsUntilKeyed) {
    puppet.Owner().SetActive(false);
    puppet.SetAttachment("Tool", "stick");
    puppet.SetSlotColor("Arm", Color::Black());
    puppet.SetAnimation(0, "Drop", false);
    // Drop must not advance while the puppet is hidden. Otherwise its key, which comes between 0.2
    // s and 0.6 s, would have emptied the slot before the first check.
    RunSeconds(1);
    puppet.Owner().SetActive(true);
    RunSeconds(0.2f);
    EXPECT_EQ(puppet.Attachment("Tool"), "stick");
    RunSeconds(0.4f);
    EXPECT_EQ(puppet.Attachment("Tool"), "");
    // The key has already been passed, so a value set by hand now stays. The arm's color lasts
    // too, since Drop doesn't change it.
    puppet.SetAttachment("Tool", "stick");
    RunFrames();
    EXPECT_EQ(puppet.Attachment("Tool"), "stick");
    EXPECT_EQ(puppet.SlotColor("Arm"), Color::Black());
}

TEST_F(SkeletonTest, AnotherSpriteFitsBetweenItsSlots) {
    Build(R"(
- {name: Camera, Camera: {size: 2}}
- {name: Between, at: [0.5, 1], SpriteRenderer: {size: [1, 1], color: "#0000FF", order: 1}})");
    Screen::SetSize(400, 400);
    const Image picture = Graphics::Capture();
    // The camera shows 4 units over 400 pixels, so a unit is 100 pixels, and rows count upwards.
    // Pixel (170, 270) is the point (-0.3, 0.7), left of the blue square, which spans 0 to 1
    // across and 0.5 to 1.5 up.
    EXPECT_EQ(picture.At(170, 270), (Texel{255, 0, 0, 255}));
    EXPECT_EQ(picture.At(230, 270), (Texel{0, 0, 255, 255}));
    // This point, (0.3, 0.97), also lies inside the blue square, so the green seen there belongs
    // to a slot drawn over it.
    EXPECT_EQ(picture.At(230, 297), (Texel{0, 255, 0, 255}));
}

TEST(SkeletonFileTest, EachFaultIsReportedWithItsLine) {
    Assets::AddRoot(FAULTY_ASSETS);
    CheckSkeleton("faulty_puppet");
    EXPECT_THAT(TakeErrors(),
                ElementsAre(AllOf(HasSubstr("faulty_puppet.yaml:7"), HasSubstr("leg")),
                            AllOf(HasSubstr("faulty_puppet.yaml:8"), HasSubstr("spoon")),
                            AllOf(HasSubstr("faulty_puppet.yaml:5"), HasSubstr("no_such_hat"))));
    // Despite three faults the file still loads and its slots can be looked up.
    EXPECT_EQ(SkeletonData::Load("faulty_puppet").FindSlot("Hat"), 1);
    Build("- {name: Puppet, Skeleton: {file: puppet, skin: Green}}");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(":1: Skin not found: Green")));
}

// A loop ends a round each time its length passes: one a billionth of a second long ran out of memory.
TEST(SkeletonFileTest, AnAnimationLastsFromAFrameToAnHour) {
    TemporaryFolder folder;
    Assets::AddRoot(folder.Path());
    // A frame is 1/60 s, about 0.0167, so 0.017 is just long enough.
    const std::pair<const char*, bool> cases[] = {
        {"1e-9", false}, {"0", false}, {"-1", false}, {"1e9", false}, {"0.017", true}};
    for (int index = 0; const auto& [length, kept] : cases) {
        const std::string name = fmt::format("length{}", index++);
        // Spin stands on the third line of this text, the line that the error must name.
        folder.Write("skeletons/" + name + ".yaml",
                     fmt::format("bones: [{{name: root}}]\nanimations:\n  Spin: {{length: {}}}\n", length));
        CheckSkeleton(name);
        EXPECT_EQ(SkeletonData::Load(name).FindAnimation("Spin") != nullptr, kept) << length;
        const auto errors = TakeErrors();
        EXPECT_EQ(errors.size(), kept ? 0 : 1) << length;
        for (const auto& error : errors) EXPECT_THAT(error, HasSubstr(name + ".yaml:3: an animation lasts"));
    }
}

// Stopped or backwards, an animation that a visit waits for would never end; beyond a thousand times
// as fast, its rounds are past counting.
TEST(SkeletonFileTest, APaceOutOfRangeCostsItsLineAndPlaysAsWritten) {
    int built = 0;
    for (const char* pace : {"0", "-1", "1e30", "nan"}) {
        const std::string name = fmt::format("Puppet{}", ++built);
        Build(fmt::format("- {{name: {}, Skeleton: {{file: puppet, time_scale: {}}}}}", name, pace));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(fmt::format("'{}'", pace)))) << pace;
        // The refused value isn't stored, and the pace stays at 1.
        EXPECT_EQ(At<Skeleton>(name).time_scale, 1) << pace;
    }
}

// However often a damaged skeleton is drawn, followed or asked for its bones, its fault is one line.
TEST(SkeletonFileTest, ADamagedFileIsReportedOnceAndTheSceneGoesOn) {
    TemporaryFolder folder;
    Assets::AddRoot(folder.Path());
    const std::string whole = *Assets::Read("skeletons/puppet.yaml");
    // The first text breaks off inside the first bone, eight characters from its opening brace.
    // The second is a list that contains itself through an alias.
    const std::pair<std::string, std::string> cases[] = {
        {whole.substr(0, whole.find('{', whole.find("bones")) + 8), "cut.yaml:"},
        {"bones: &b [*b]", "alias.yaml:1: values nest"},
        {"extends: circle", "circle.yaml:1: the file extends itself"},
        {"slots: 5", "list.yaml:1: expected a list"},
    };
    for (const auto& [text, fault] : cases) {
        // The file takes its name from the expected error, so "circle.yaml:1: ..." gives circle,
        // which is also what makes its `extends` point to itself.
        const std::string name = fault.substr(0, fault.find('.'));
        folder.Write("skeletons/" + name + ".yaml", text);
        Build(
            fmt::format("- {{name: {}, Skeleton: {{file: {}}}, children: [{{name: Ball, BoneFollower: "
                        "{{bone: hand}}}}]}}",
                        name, name));
        RunFrames(2);
        Graphics::Capture();
        // Other errors may come with the fault, so this looks for it among them. The check after
        // 30 more frames and another capture then requires complete silence.
        EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr(fault)));
        RunFrames(30);
        Graphics::Capture();
        EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << name;
    }
    Build("- {name: Lost, Skeleton: {file: nowhere}, children: [{name: Ball, BoneFollower: {bone: hand}}]}");
    RunFrames(30);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(":1: unknown skeleton 'nowhere'"),
                                          HasSubstr(":1: unknown bone 'hand'")));
}

}  // namespace
}  // namespace test
