/*
 * Checks where interface rectangles land on the screen and in the world for overlay, camera and
 * world canvases, and what happens to sizes that are refused. Each test builds a small tree from
 * YAML or in code, runs frames where the layout has to catch up, and compares corners through
 * ExpectOnScreen or reads the UiRect itself. The expected numbers rest on a screen of 1280 by 720
 * with the origin at the bottom left.
 */
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/assets.h"
#include "engine/ui/canvas.h"
#include "engine/ui/touch_probe.h"
#include "tests/support/support.h"

namespace test {
namespace {

using testing::ElementsAre;

// The two corner errors are added together, so the tolerance of 0.01 covers the whole rectangle
// and not each corner.
void ExpectOnScreen(const std::string& path, Vec2 min, Vec2 max) {
    const Rect rect = TouchProbe::ScreenRect(At(path)).value();
    EXPECT_LT(Distance(rect.min, min) + Distance(rect.max, max), 0.01f)
        << fmt::format("{}: {} {} to {} {}", path, rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

TEST(UiRect, FollowsItsAnchorsEvenIfNeverActive) {
    Build(R"(
- name: C
  Canvas: {reference_size: [640, 360]}
  children:
    - {name: Home, at: [-50, -50], UiRect: {anchor: top-right, size: 60}}
    - name: Bar
      active: false
      UiImage: {}
      UiRect: {anchor: stretch-bottom, pivot: bottom-left, size: [0, 40], margins: [10, 0, 30, 0]}
      children: [{name: End, UiRect: {anchor: right, pivot: right, size: 20}}]
)");
    // The canvas scale is 1280 / 640 = 2. Home's centre is 50 * 2 = 100 pixels in from the top
    // right corner, at (1180, 620), and its side is 60 * 2 = 120.
    ExpectOnScreen("C/Home", {1120, 560}, {1240, 680});
    // The margins 10 and 30 double to 20 on the left and 60 on the right, so Bar spans 20 to 1220
    // although it is inactive.
    ExpectOnScreen("C/Bar", {20, 0}, {1220, 80});
    ExpectOnScreen("C/Bar/End", {1180, 20}, {1220, 60});

    At("C/Home").Move({-20, 0});
    // Move works in scaled units, so -20 becomes -10 in canvas units and -50 turns into -60.
    EXPECT_EQ(At<UiRect>("C/Home").AnchoredPosition(), Vec2(-60, -50));
    Screen::SetSize(960, 720);
    RunFrames();
    // The width ratio falls to 1.5 but the height ratio is still 2, and the scale stays 2: the
    // centre is at 960 - 60 * 2 = 840.
    ExpectOnScreen("C/Home", {780, 560}, {900, 680});
    ExpectOnScreen("C/Bar/End", {860, 20}, {900, 60});

    At("C/Home").SetParent(&At("C/Bar"));
    // A change of parent keeps the place on the screen, even under an inactive parent with other
    // anchors.
    ExpectOnScreen("C/Bar/Home", {780, 560}, {900, 680});
}

TEST(UiRect, CanBeBuiltInCode) {
    Object& canvas = Object::Create("C");
    canvas.Add<Canvas>().reference_size = {800, 600};
    canvas.Require<Canvas>().scaling = Canvas::Scaling::expand;
    UiRect::Of(Object::Create("Half", &canvas)).Stretch({0, 0}, {0.5f, 1});
    RunFrames();
    ExpectOnScreen("C/Half", {0, 0}, {640, 720});
    // Expand takes the smaller ratio, 720 / 600 = 1.2 rather than 1280 / 800 = 1.6, so the full
    // height is still 600 canvas units.
    EXPECT_NEAR(At<UiRect>("C/Half").Size().y, 600, 0.01);
}

TEST(Canvas, InCameraSpaceGivesWorldPositionsFromTheStart) {
    Build(R"(
- name: C
  Canvas: {space: camera}
  children: [{name: Card, at: [0, 100], UiRect: {anchor: bottom, size: 200}, BoxCollider: {}}]
- {name: Camera, tag: MainCamera, at: [3, 0, -10], Camera: {size: 2.7}}
)");
    // No frame has run yet, so the position must be right straight after the build. The view's
    // bottom edge is at -2.7 and 100 canvas units are 0.5 world units here, which gives -2.2; x is
    // the camera's 3.
    EXPECT_LT(Distance(At("C/Card").Position(), {3, -2.2f}), 1e-4);
    EXPECT_NEAR(At<Collider>("C/Card").Bounds().Size().x, 1, 1e-4);
    At("Camera").Move({10, 0});
    RunFrames();
    EXPECT_NEAR(At("C/Card").Position().x, 13, 1e-4);
}

TEST(Canvas, InWorldSpaceStaysPutWhileTheCameraZooms) {
    Build(R"(
- {name: Camera, tag: MainCamera, at: [0, 0, -10], Camera: {size: 7.2}}
- {name: C, at: [2, 0], scale: 0.01, Canvas: {space: world}, children: [{name: Key, UiImage: {}}]}
)");
    At<Camera>("Camera").size = 3.6f;
    RunFrames();
    // Size 3.6 shows 7.2 units on 720 pixels, 100 pixels a unit. The centre is 640 + 2 * 100 =
    // 840, and Key's default 100 units at scale 0.01 are 100 pixels.
    ExpectOnScreen("C/Key", {790, 310}, {890, 410});
}

TEST(UiRect, OfAnEmptySlidersFillTakesNoSizeFromItsSprite) {
    Build(R"(
- name: C
  Canvas: {}
  children:
    - name: Bar
      Slider: {fill: ./Fill}
      UiRect: {size: [400, 40]}
      children: [{name: Fill, UiRect: {anchor: stretch}, UiImage: {sprite: "ui/kit:slider_fill"}}]
)");
    // A width of 0 is a valid result for an empty slider, so it must not be mistaken for a missing
    // size and filled in from the sprite.
    EXPECT_EQ(At<UiRect>("C/Bar/Fill").Size(), Vec2(0, 40));
}

// On an axis that does not stretch, a rectangle of no size leaves nothing to touch, or shows nothing of
// what it clips, and a visit would wait on it for ever. A holder of others may have none.
TEST(UiRect, OfNoSizeWhereItIsTouchedOrClipsIsAFaultAndAPictureGivesItsOwn) {
    Build(R"(
- name: C
  Canvas: {}
  children:
    - {name: Card, UiRect: {size: [0, 220]}, UiImage: {sprite: "ui/kit:card"}, BoxCollider: {}}
    - {name: Key, UiRect: {size: 0.001}, UiImage: {sprite: "ui/kit:card"}}
    - {name: Window, UiRect: {size: [920, 0]}, UiClip: {}}
    - {name: Plain, UiImage: {sprite: "ui/kit:card"}}
    - {name: Row, UiRect: {size: [0, 0]}}
    - {name: Quiet, UiRect: {size: 0}, UiImage: {sprite: "ui/kit:card", touchable: false}}
    - {name: Bar, UiRect: {anchor: stretch-bottom, size: [0, 40]}, UiImage: {}, BoxCollider: {}}
)");
    const std::string range = " is outside the range 0.01 to 10000 for a rectangle that is touched or clips";
    EXPECT_THAT(TakeErrors(),
                ElementsAre("test:5: '0'" + range, "test:6: '0.001'" + range, "test:7: '0'" + range));
    // A refused size is replaced as a whole by the sprite's, so Card loses its valid 220 too.
    // Window has no sprite and falls back to 100 by 100.
    EXPECT_EQ(At<UiRect>("C/Card").Size(), At<UiRect>("C/Plain").Size());
    EXPECT_EQ(At<UiRect>("C/Key").Size(), At<UiRect>("C/Plain").Size());
    EXPECT_EQ(At<UiRect>("C/Window").Size(), Vec2(100));
    EXPECT_EQ(At<UiRect>("C/Row").Size(), Vec2(0));
    EXPECT_EQ(At<UiRect>("C/Quiet").Size(), Vec2(0));
    EXPECT_EQ(At<UiRect>("C/Bar").Size().y, 40);
}

// A window whose size is refused clips nothing, so that what it holds can still be seen and touched;
// refused in a template that is built twice, it is told once.
TEST(UiRect, AClipWhoseSizeIsRefusedClipsNothing) {
    const TemporaryFolder folder;
    Assets::AddRoot(folder.Path());
    const std::vector<std::string> sizes = {"[920, 0]", "[1e30, 100]", "[-1, 100]", "nan", "[920]"};
    std::string windows;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        folder.Write(fmt::format("templates/window_{}.yaml", i), fmt::format(R"(
UiRect: {{size: {}}}
UiClip: {{}}
children: [{{name: Card, at: [300, 0], UiRect: {{size: 60}}, UiImage: {{}}, BoxCollider: {{}}}}]
)",
                                                                             sizes[i]));
        // Rows 140 apart, from 280 down to -280, keep the cards, which are 60 high, from covering
        // one another.
        const float y = 280 - 140.0f * i;
        windows += fmt::format("{{name: A{0}, template: window_{0}, at: [-400, {1}]}}, ", i, y);
        windows += fmt::format("{{name: B{0}, template: window_{0}, at: [0, {1}]}}, ", i, y);
    }
    Build("[{name: C, Canvas: {}, children: [" + windows + "]}]");
    std::vector<std::string> errors = TakeErrors();
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const std::string file = fmt::format("templates/window_{}.yaml:2: ", i);
        // Both copies come from one template file, so a count of 2 would mean that the error was
        // repeated for the second copy.
        EXPECT_EQ(std::ranges::count_if(errors, [&](const auto& e) { return e.starts_with(file); }), 1)
            << sizes[i];
        for (const char* copy : {"A", "B"}) {
            const std::string window = fmt::format("C/{}{}", copy, i);
            EXPECT_FALSE(At<UiClip>(window).IsEnabled()) << sizes[i];
            // Card is 300 to the side of its window, outside even the default 100 by 100, so a
            // clip still at work would leave no point to touch.
            EXPECT_TRUE(TouchProbe::TouchPoint(At(window + "/Card"))) << sizes[i] << " " << window;
        }
    }
    EXPECT_EQ(errors.size(), sizes.size());
}

TEST(LayoutGroup, ArrangesItsActiveChildren) {
    Build(R"(
- name: C
  Canvas: {scaling: pixels}
  children:
    - name: Row
      UiRect: {anchor: bottom-left, pivot: bottom-left}
      LayoutGroup: {spacing: 10, padding: 5, fit_size: true}
      children: [{name: A, UiRect: {size: 40}}, {name: Off, active: false, UiRect: {}}, {name: B, UiRect: {size: 20}}]
    - name: Column
      UiRect: {anchor: stretch}
      LayoutGroup: {flow: column, spacing: 20, share_space: true}
      children: [{name: A, UiRect: {}}, {name: B, UiRect: {}}]
)");
    RunFrames();
    // Row fits its content: 5 + 40 + 10 + 20 + 5 = 80 wide and 5 + 40 + 5 = 50 high. The inactive
    // child adds neither its size nor a gap.
    ExpectOnScreen("C/Row", {0, 0}, {80, 50});
    ExpectOnScreen("C/Row/B", {55, 15}, {75, 35});
    // Two children share 720 - 20 = 700, so each is 350 high, and the first is at the top, from
    // 370 to 720.
    ExpectOnScreen("C/Column/A", {0, 370}, {1280, 720});
}

}  // namespace
}  // namespace test
