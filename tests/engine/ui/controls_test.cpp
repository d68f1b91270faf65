/*
 * Works the interface controls with simulated touches, drags and keys, and checks what they report
 * and how their parts move. Most tests describe their controls in YAML and hand them to
 * BuildCanvas, which hangs them under a canvas named C, so that they are reached by paths such as
 * "C/Go". Touches are given in pixels counted from the lower left, with (640, 360) as the middle,
 * where anything without a place of its own lies.
 */
#include "engine/input/gestures.h"
#include "engine/ui/canvas.h"
#include "engine/ui/immediate_overlay.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/touch_probe.h"
#include "tests/support/touch.h"

namespace test {
namespace {

using testing::ElementsAre;

// Counts the clicks that reach its object, so a test can also show that none did.
struct Ear : Component, PointerListener {
    void OnPointerClick(const PointerEvent&) override { ++clicks; }
    int clicks = 0;
};

// The children follow directly after "children:", so the text must begin with a line break. With
// scaling in pixels, a place in the canvas equals an offset in touch pixels; order 10 leaves room
// for things before and behind.
void BuildCanvas(const std::string& children) {
    Build(
        "- {name: Camera, tag: MainCamera, Camera: {}}\n"
        "- name: C\n  Canvas: {space: camera, scaling: pixels, order: 10}\n  children:" +
        children);
}

std::vector<std::string> TouchableNames() {
    std::vector<std::string> names;
    for (const Object* object : TouchProbe::Touchables()) names.push_back(object->Name());
    return names;
}

TEST(Button, ClicksOnlyWhenTheFingerLiftsOnItAndItIsInteractable) {
    BuildCanvas(R"(
    - {name: Go, Button: {}, CanvasGroup: {}, UiRect: {}, children: [{name: Icon, UiImage: {}}]}
)");
    int clicks = 0;
    At<Button>("C/Go").clicked += {kNoOwner, [&] { ++clicks; }};
    // With time stopped, the button must still squash and click, as in a paused game.
    Time::SetScale(0);

    Press({688, 360});
    RunFrames(20);
    EXPECT_LT(At<Button>("C/Go").DrawnScale(), 0.95f);
    Release();
    EXPECT_EQ(clicks, 1) << "the squash must not shrink the touch area";

    // Four attempts that must not click: lifting elsewhere, losing focus while pressed, a group
    // that is not interactable, and pointer events switched off. The group is restored before the
    // last, so that only the switch can stop it.
    Drag("C/Go", {5, 5});
    Press("C/Go");
    Input::Queue(InputEvent::FocusLost());
    RunFrames();
    At<CanvasGroup>("C/Go").interactable = false;
    Tap("C/Go");
    At<CanvasGroup>("C/Go").interactable = true;
    PointerEvents::SetEnabled(false);
    Tap("C/Go");
    EXPECT_EQ(clicks, 1);
}

TEST(PointerEvents, GoToWhatIsDrawnInFront) {
    BuildCanvas(R"(
    - {name: Raised, UiImage: {}, Canvas: {order: 11}}
    - {name: Early, UiImage: {}}
    - {name: Late, UiImage: {}}
    - {name: Ghost, UiImage: {}, CanvasGroup: {touchable: false}}
    - {name: Shrunk, scale: 0, UiImage: {}}
)");
    Build("[{name: Overlay, Canvas: {order: -5}, UiImage: {}}]");
    // Hiding each hit reveals the next. Overlay comes first despite order -5, as its canvas is not
    // in camera space; Late lies over its earlier sibling. Ghost and Shrunk stay active throughout
    // and are never hit.
    for (const char* path : {"Overlay", "C/Raised", "C/Late", "C/Early"}) {
        EXPECT_EQ(PointerEvents::InterfaceAt({640, 360}), &At(path)) << path;
        At(path).SetActive(false);
    }
    EXPECT_EQ(PointerEvents::InterfaceAt({640, 360}), nullptr);
}

TEST(PointerEvents, ReachCollidersOnlyThroughARayCaster) {
    Build(
        "[{name: Camera, Camera: {}, PointerRayCaster: {enabled: false}}, {name: Blower, BoxCollider: {}}]");
    const auto& ear = At("Blower").Add<Ear>();
    // With the caster disabled this tap must be lost, so the total is 1, not 2.
    Tap("Blower");
    At<PointerRayCaster>("Camera").SetEnabled(true);
    Tap("Blower");
    EXPECT_EQ(ear.clicks, 1);
}

TEST(TouchProbe, ListsCollidersThatAreNeitherCoveredNorClipped) {
    // Tray spans -200 to 200, so Clipped at 300 falls outside; Lid spans -200 to -80 and hides the
    // middle of Covered. Back hides Behind, whose order 5 is below the canvas's 10, but not Before
    // with 15.
    BuildCanvas(R"(
    - {name: Back, UiRect: {size: [900, 200]}, UiImage: {}}
    - name: Tray
      UiRect: {size: [400, 200]}
      UiClip: {}
      children:
        - {name: Card, UiImage: {}, BoxCollider: {}}
        - {name: Clipped, at: [300, 0], UiImage: {}, BoxCollider: {}}
        - {name: Covered, at: [-140, 0], UiImage: {}, BoxCollider: {}}
    - {name: Lid, at: [-140, 0], UiRect: {size: 120}, UiImage: {}}
)");
    Build(R"(
- {name: Behind, at: [-5, 0], SpriteRenderer: {size: 1, order: 5}, BoxCollider: {}}
- {name: Before, at: [5, 0], SpriteRenderer: {size: 1, order: 15}, BoxCollider: {}}
)");
    EXPECT_THAT(TouchableNames(), ElementsAre("Card", "Before"));
}

TEST(Toggle, AGroupKeepsExactlyOneOn) {
    BuildCanvas(R"(
    - {name: Group, ToggleGroup: {}}
    - {name: A, at: [-200, 0], UiImage: {}, Toggle: {group: C/Group, is_on: true, on_mark: C/Tick}}
    - {name: B, at: [200, 0], UiImage: {}, Toggle: {group: C/Group}}
    - {name: Tick}
)");
    std::vector<bool> changes;
    At<Toggle>("C/A").changed += {kNoOwner, [&](bool on) { changes.push_back(on); }};
    Tap("C/A");
    Tap("C/B");
    // Tapping A while it is on changes nothing and reports nothing; the one change is A going off
    // when B is tapped.
    EXPECT_THAT(changes, ElementsAre(false));
    EXPECT_TRUE(At<Toggle>("C/B").IsOn());
    EXPECT_FALSE(At("C/Tick").IsActive());
}

TEST(Slider, FollowsTheFingerAndSizesItsFill) {
    BuildCanvas(R"(
    - name: S
      UiRect: {size: [400, 40]}
      UiImage: {}
      Slider: {min: -10, max: 30, amount: 0, fill: ./Fill, handle: ./Knob}
      children: [{name: Fill, UiRect: {anchor: stretch}}, {name: Knob, UiImage: {}}]
)");
    // The amount 0 is a quarter of the way from -10 to 30, and a quarter of 400 is 100.
    EXPECT_NEAR(At<UiRect>("C/S/Fill").Size().x, 100, 0.01);
    // Ends 100 right of the middle, three quarters along: -10 + 0.75 * 40 = 20. The height does
    // not matter once the drag has begun.
    Drag("C/S", {740, 100});
    EXPECT_NEAR(At<Slider>("C/S").Amount(), 20, 0.01);
    EXPECT_NEAR(At("C/S/Knob").LocalPosition().x, 100, 0.01);
    // The new range cuts the amount from 20 to 5, which fills the whole width.
    At<Slider>("C/S").SetRange(0, 5);
    EXPECT_EQ(At<Slider>("C/S").Amount(), 5);
    EXPECT_NEAR(At<UiRect>("C/S/Fill").Size().x, 400, 0.01);
}

TEST(InputField, TakesDigitsUntilEnterOrATouchElsewhere) {
    BuildCanvas(R"(
    - name: Pin
      UiImage: {}
      InputField: {label: ./Text, digits_only: true, concealed: true}
      children: [{name: Text, UiText: {}}]
)");
    std::vector<std::string> entered;
    At<InputField>("C/Pin").edit_ended +=
        {kNoOwner, [&](const std::string& text) { entered.push_back(text); }};
    // Typed before the field is touched, so it must not appear in the result.
    Type("9");
    Tap("C/Pin");
    // The x is dropped and backspace takes the 3, leaving "12"; the second visit goes on from
    // there to "124".
    Type("1x23");
    TapKey("backspace");
    TapKey("enter");
    Tap("C/Pin");
    Type("4");
    Tap({5, 5});
    EXPECT_THAT(entered, ElementsAre("12", "124"));
    EXPECT_EQ(At<UiText>("C/Pin/Text").text, "***");
}

class Scrolling : public testing::Test {
protected:
    // The row is 1400 wide in a view of 400, so it can travel 1000, which Position() gives as 0 to
    // 1.
    Scrolling() {
        BuildCanvas(R"(
    - name: View
      UiRect: {size: [400, 200]}
      UiImage: {}
      UiClip: {}
      ScrollView: {content: ./Row, vertical: false}
      children:
        - name: Row
          UiRect: {anchor: left, pivot: left, size: [1400, 200]}
          children: [{name: Item, at: [200, 0], UiRect: {anchor: left}, UiImage: {}, BoxCollider: {}}]
)");
    }
    static float Position() { return At<ScrollView>("C/View").Position().x; }
};

TEST_F(Scrolling, CancelsTheClickThenCoastsAndSpringsBack) {
    const auto& ear = At("C/View/Row/Item").Add<Ear>();
    Drag("C/View/Row/Item", {540, 360});
    EXPECT_EQ(ear.clicks, 0);
    EXPECT_LT(At<ScrollView>("C/View").velocity.x, -200);
    RunSeconds(4);
    // The finger moved only 100 of the 1000, or 0.1; the rest must come from coasting.
    EXPECT_GT(Position(), 0.2f);

    At<ScrollView>("C/View").SetHorizontalPosition(1);
    Drag("C/View", {100, 360});
    // Pulled past its end, the row may overshoot while the finger holds it, then must return.
    EXPECT_GT(Position(), 1.01f);
    RunSeconds(1);
    EXPECT_NEAR(Position(), 1, 1e-3);
}

TEST_F(Scrolling, LeavesAloneACardThatIsTakenOffWhenPressed) {
    struct Card : Component, PressListener {
        // The card leaves the row during the press itself, so the drag that follows must not move
        // the view.
        void OnPress() override { Owner().SetParent(&At("C")); }
    };
    At("C/View/Row/Item").Add<Card>();
    Drag("C/View/Row/Item", {300, 360});
    EXPECT_EQ(Position(), 0);
}

TEST(ImmediateOverlay, WorksWithoutPicturesAndCountsFromTheTop) {
    struct Tool : ImmediateOverlay {
        void OnImmediate() override {
            if (PushButton({0, 0, 100, 50}, "Go")) ++clicks;
            // The overlay hands back the new value, which has to be stored for the next call.
            speed = HorizontalSlider({0, 100, 600, 50}, speed, 0, 6);
            Label({0, 200, 300, 50}, "<b>1 < 2</b><color=red>!</color>");
        }
        int clicks = 0;
        float speed = 0;
    };
    const auto& tool = Object::Create("Tool").Add<Tool>();
    // The rectangles count from the top of 720 pixels: a touch at 700 is 20 below it, inside the
    // button.
    Tap({50, 700});
    // Starts 120 below the top, on the slider, and ends at 370 of 600: 370 / 600 * 6 = 3.7.
    Drag({10, 600}, {370, 700});
    EXPECT_EQ(tool.clicks, 1);
    EXPECT_NEAR(tool.speed, 3.7f, 1e-3);
    // The tags are removed from the label, but the bare "<" in "1 < 2" has to stay.
    EXPECT_THAT(tool.Texts(), ElementsAre("Go", "1 < 2!"));
}

}  // namespace
}  // namespace test
