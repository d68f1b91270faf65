/*
 * Builds small scenes from YAML text and checks the helpers that scenes share: camera sizes,
 * sprite effects, a button revealed by taps, a tagged overlap query and random draws. Most tests
 * build named objects, let game time run, then read the components back by name. Objects of
 * earlier passes stay in the scene, so loops give theirs a name of their own.
 */
#include "engine/render/screen.h"
#include "game/core/camera_size.h"
#include "game/core/extensions.h"
#include "game/core/random_numbers.h"
#include "game/core/sprite_effects.h"
#include "tests/support/touch.h"

namespace game {
namespace {

using namespace test;
using namespace testing;

// One controller picks from four sizes, the other from a table. For the first, 1280x720 takes the
// 16x9 size, 1080x720 the 3x2 size and 2960x1440 the widest; 1280x800 and 1200x720 match none of
// these and fall to the 4x3 size.
TEST(CameraSize, FollowsTheShapeOfTheScreen) {
    std::string table;
    // An entry's size is 10 plus its enum value, so an expected 12 points to the entry of value 2.
    for (const Resolution entry : EnumValues<Resolution>()) {
        table += fmt::format("{{m_Resolution: {}, m_OrthographicSize: {}}},", NameOf(entry), 10 + int(entry));
    }
    const struct {
        int width, height;
        // The size given to the camera and the one the script reports differ on the two widest
        // screens: 13 against 14, and 16 against 17.
        float by_band, by_table, own_entry;
    } screens[] = {{1280, 720, 3, 10, 10},  {1280, 800, 1, 11, 11},  {1200, 720, 1, 10, 10},
                   {1080, 720, 2, 10, 10},  {1280, 1024, 1, 10, 10}, {1024, 768, 1, 12, 12},
                   {2960, 1440, 4, 13, 14}, {1680, 720, 4, 16, 17}};
    for (const auto& screen : screens) {
        const std::string name = fmt::format("{}x{}", screen.width, screen.height);
        SCOPED_TRACE(name);
        // The shape is set before the build, so that the new cameras start on it.
        Screen::SetSize(screen.width, screen.height);
        Build("[{name: A" + name + R"(, Camera: {}, CameraSizeController: {gameCamera: ., cameraSize4x3: 1,
                 cameraSize3x2: 2, cameraSize16x9: 3, cameraSize37x18: 4}}])");
        Build("[{name: B" + name + ", Camera: {}, CameraSizeScript: {m_ResolutionSetting: [" + table +
              "]}}]");
        EXPECT_EQ(At<Camera>("A" + name).size, screen.by_band);
        EXPECT_EQ(At<Camera>("B" + name).size, screen.by_table);
        EXPECT_EQ(At<CameraSizeScript>("B" + name).GetOrthographicSize(), screen.own_entry);
    }
}

// A camera of no size shows nothing, and a size refused must leave one that plays.
TEST(CameraSize, ASizeOutOfItsRangeIsAFaultAndTheUsualSizeStands) {
    // This shape reads cameraSize16x9, the field that gets the bad value; the other three are
    // valid and cause no fault.
    Screen::SetSize(1280, 720);
    const std::string sizes[] = {"0", "-1", "1e-30", "1e30"};
    for (std::size_t index = 0; index < std::size(sizes); ++index) {
        const std::string name = fmt::format("Camera{}", index);
        Build(
            fmt::format("[{{name: {}, Camera: {{}}, CameraSizeController: {{gameCamera: ., cameraSize4x3: 1, "
                        "cameraSize3x2: 2, cameraSize16x9: {}, cameraSize37x18: 4}}}}]",
                        name, sizes[index]));
        // One fault is expected in each pass, so those of the pass before must have been taken.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("is outside the range 1 to 100"))) << sizes[index];
        EXPECT_EQ(At<Camera>(name).size, Camera::kUsualSize) << sizes[index];
    }
}

TEST(SpriteEffects, StopWhenTold) {
    Build("[{name: Lamp, SpriteRenderer: {size: 1}, Blinking: {speedBlinking: 0}, AnimButton: {}}]");
    Object& lamp = At("Lamp");
    // A reference, so the later checks read the live colour; stopped_at below is a copy, to
    // compare with.
    const Color& color = lamp.Require<SpriteRenderer>().color;
    RunSeconds(0.2f);
    EXPECT_EQ(color.a, 0);
    // Stopping freezes the scale where it is, above 1.1, and does not bring it back to 1. The last
    // line finds it unchanged 2.5 s later.
    lamp.Require<AnimButton>().StopAnimate();
    const Vec2 stopped_at = lamp.LocalScale();
    EXPECT_GT(stopped_at.x, 1.1f);

    lamp.Require<Blinking>().TurnOn();
    RunSeconds(0.5f);
    EXPECT_NEAR(color.a, 1, 0.01f);
    lamp.Require<Blinking>().TurnOff();
    RunSeconds(2);
    EXPECT_EQ(color.a, 0);
    EXPECT_EQ(lamp.LocalScale(), stopped_at);
}

TEST(SecretButton, NeedsItsTapsWithinTwoSeconds) {
    Build(R"(
      - {name: Camera, template: scenery/camera}
      - {name: One, at: [-3, 0], BoxCollider: {size: 2}, SpriteTouchHandler: {}}
      - {name: Two, at: [3, 0], BoxCollider: {size: 2}, SpriteTouchHandler: {}}
      - {name: Next, active: false, Button: {}}
      - {name: Secret, SecretButton: {handler_1: One, handler_2: Two, nextButton: Next, Count_1: 2, Count_2: 1}})");
    RunFrames();
    // At 1.5 s apart the third tap comes 3 s after the first, too late; at 0.3 s it comes after
    // 0.6 s. The slow pass goes first, because Next has to be still hidden for it.
    for (const float pause : {1.5f, 0.3f}) {
        for (const char* sprite : {"One", "One", "Two"}) {
            Tap(sprite);
            RunSeconds(pause);
        }
        EXPECT_EQ(At("Next").IsActive(), pause < 1);
        // Lets the taps of this pass lapse, so that they do not count towards the next.
        RunSeconds(2);
    }
}

// Bolt, Wheel and Hole lie on one another, and Far has the tag but is out of reach. The limit
// counts colliders before their tag is looked at: with a limit of 1 Wheel takes the place and Hole
// is missed, and once the filter drops Wheel, Hole is found.
TEST(OverlapColliderByTag, LooksOnlyAtTheFirstFewThatPassTheFilter) {
    Build(R"([{name: Bolt, BoxCollider: {size: 1}}, {name: Wheel, BoxCollider: {size: 1}},
              {name: Hole, tag: Target, BoxCollider: {size: 1}},
              {name: Far, tag: Target, at: [5, 0], BoxCollider: {size: 1}}])");
    const auto& bolt = At<Collider>("Bolt");
    const auto no_wheel = [](const Collider& other) { return other.Owner().Name() != "Wheel"; };
    EXPECT_THAT(Extensions::OverlapColliderByTag(bolt, "Target", {}, 8), ElementsAre(&At<Collider>("Hole")));
    EXPECT_THAT(Extensions::OverlapColliderByTag(bolt, "Target", {}, 1), IsEmpty());
    EXPECT_THAT(Extensions::OverlapColliderByTag(bolt, "Target", no_wheel, 1), SizeIs(1));
}

TEST(RandomNumbers, AreDistinctAndStopWhenTheRangeIsUsedUp) {
    // Collects the numbers and also checks that an index on either side of them answers -1.
    const auto all = [](const DistinctNumbers& numbers) {
        std::vector<int> list;
        for (int index = 0; index < numbers.Count(); ++index) list.push_back(numbers[index]);
        EXPECT_EQ(numbers[-1], -1);
        EXPECT_EQ(numbers[numbers.Count()], -1);
        return list;
    };
    // A lower bound below 0 is raised to 0, and the upper bound is left out: -2 to 5 gives 0 to 4.
    EXPECT_THAT(all(RandomNumbers(-2, 5)), UnorderedElementsAre(0, 1, 2, 3, 4));
    EXPECT_THAT(all(RandomNumbers(3, 5)), UnorderedElementsAre(3, 4));
    EXPECT_THAT(all(RandomNumbers_2(3, 10, 4)), AllOf(SizeIs(4), Each(AllOf(Ge(3), Le(9)))));
    // A count of 0 still gives the one number there is, while the empty range from 4 to 4 gives
    // none.
    EXPECT_THAT(all(RandomNumbers_2(3, 4, 0)), ElementsAre(3));
    EXPECT_THAT(all(RandomNumbers_2(4, 4, 1)), IsEmpty());
    EXPECT_THAT(Logged(), Contains("Warning! Mistake in RandomNumbers_2"));
}

TEST(SpriteEffects, AShakeDiesDownAndATorqueKeepsTurning) {
    Build(
        "[{name: Bell, scale: 2, Shake: {}}, {name: Fan, CircleCollider: {radius: 1}, Body: {}, Torque: "
        "{}}]");
    // The shake must be seen first, or the check below would pass for one that had not run. It has
    // to end at the bell's own scale of 2, not at 1.
    EXPECT_TRUE(RunUntil([] { return At("Bell").LocalScale() != Vec2(2); }, 0.3f));
    RunSeconds(1);
    EXPECT_LT(Distance(At("Bell").LocalScale(), Vec2(2)), 0.001f);
    EXPECT_THAT(At("Fan").Angle(), AllOf(Gt(1), Lt(180)));
}

}  // namespace
}  // namespace game
