/*
 * Feeds finger events into the input queue and checks which gestures, polled pointer states and
 * press callbacks come out. The fixture builds a small scene and notes gestures as the event's
 * name plus the object picked, or the bare name when there is none. The object is picked when the
 * finger goes down and stays with the gesture until it ends.
 */
#include "engine/input/gestures.h"
#include "engine/physics/collider.h"
#include "tests/support/touch.h"

namespace test {
namespace {

using testing::ElementsAre;

const Vec2 kNowhere(5, 5);

class Touches : public testing::Test {
protected:
    Touches() {
        Build(R"(
- {name: Camera, tag: MainCamera, at: [0, 0, -10], Camera: {}}
- {name: Sponge, BoxCollider: {}}
- {name: Brush, at: [3, 0], scale: [-1, 1], BoxCollider: {}}
- name: Canvas
  Canvas: {}
  children: [{name: Fade, active: false, UiRect: {anchor: stretch}, UiImage: {}}]
)");
        Listen(Gestures::TouchStart(), "start");
        Listen(Gestures::DragStart(), "grab");
        Listen(Gestures::Drag(), "drag");
        Listen(Gestures::DragEnd(), "drop");
        Listen(Gestures::TouchUp(), "up");
    }

    void Listen(Event<const Gesture&>& event, const std::string& name) {
        // The name is captured by copy, since the listener is called long after Listen has
        // returned.
        event += {kNoOwner, [this, name](const Gesture& gesture) {
                      heard.push_back(gesture.picked ? name + " " + gesture.picked->Name() : name);
                  }};
    }

    std::vector<std::string> heard;
};

TEST_F(Touches, PickTheNearestThenTheHighestOrder) {
    Build(R"(
- {name: Zone, at: [0, 3, -5], BoxCollider: {touchable: false}}
- {name: Far, at: [0, 3, 1], SpriteRenderer: {size: 1, order: 9}, BoxCollider: {}}
- {name: Low, at: [0, 3], SpriteRenderer: {size: 1, order: 1}, BoxCollider: {}}
- {name: High, at: [0, 3], SpriteRenderer: {size: 2, order: 2}, BoxCollider: {}}
)");
    // Zone is nearest to the camera at z -10 but not touchable. Far has the highest order but lies
    // deeper, so depth counts before order; Low and High share a depth, and order 2 beats 1.
    Press(Spot::InWorld({0, 3}));
    EXPECT_THAT(heard, ElementsAre("start High"));
}

TEST_F(Touches, KeepTheirObjectAndDragOnceAFrameOnlyOnMovement) {
    Press("Sponge");
    At("Sponge").SetActive(false);
    RunFrames(3);
    // Together with the next move this makes two movements but a single "drag". The gesture stays
    // with the hidden Sponge even over Brush.
    Input::Queue(InputEvent::FingerMove({10, 10}));
    MoveTo("Brush");
    RunFrames(3);
    Release();
    EXPECT_THAT(heard, ElementsAre("start Sponge", "grab Sponge", "drag Sponge", "drop Sponge", "up Sponge"));
}

TEST_F(Touches, AClickWithinOneFrameIsSeenByThoseWhoPoll) {
    Input::Queue(InputEvent::FingerDown(kNowhere));
    Input::Queue(InputEvent::FingerMove({50, 50}));
    Input::Queue(InputEvent::FingerUp());
    RunFrames();
    EXPECT_TRUE(Input::PointerPressed() && Input::PointerHeld());
    // The press gets a frame of its own: the move and the release queued with it are put off, so a
    // poll sees the pointer held at the place where it went down.
    EXPECT_EQ(Input::PointerPosition(), kNowhere);
    RunFrames(2);
    EXPECT_TRUE(Input::PointerReleased() && !Input::PointerHeld());
    EXPECT_EQ(Input::PointerPosition(), Vec2(50, 50));
}

TEST_F(Touches, ARestingFingerGivesWayAndAHoldingOneDoesNot) {
    Press(kNowhere, 1);
    // Finger 1 picked nothing, so finger 2 takes over: the first gesture ends with a bare "up",
    // yet polling shows no release in between.
    Press("Brush", 2);
    EXPECT_FALSE(Input::PointerReleased());
    // Finger 2 holds Brush, so this finger is ignored, and so are the later moves and releases of
    // the other two.
    Press("Sponge", 3);
    MoveTo({9, 9}, 2, 1);
    Release(1);
    Release(3);
    EXPECT_EQ(Input::PointerPosition(), Spot("Brush").Point());
    Release(2);
    EXPECT_THAT(heard, ElementsAre("start", "up", "start Brush", "up Brush"));
}

TEST_F(Touches, EndOnceWhenFocusIsLost) {
    Press("Sponge");
    Input::Queue(InputEvent::FocusLost());
    RunFrames();
    EXPECT_FALSE(Input::PointerHeld());
    // The lost focus has already ended the gesture, so the finger's later move and release must
    // not bring a second "up".
    MoveTo(kNowhere);
    Release();
    EXPECT_THAT(heard, ElementsAre("start Sponge", "up Sponge"));
}

TEST_F(Touches, AFadeTakesNewOnesButLetsOneUnderWayEnd) {
    Press("Sponge");
    At("Canvas/Fade").SetActive(true);
    Release();
    // The image now covers the whole screen and takes the new touch, so not even a "start" without
    // an object is heard.
    Drag("Brush", kNowhere);
    EXPECT_THAT(heard, ElementsAre("start Sponge", "up Sponge"));
}

TEST_F(Touches, ReachAPressListenerInEveryFrameAndSurviveItsDestruction) {
    struct Tool : Component, PressListener {
        void OnPress() override { story += "P"; }
        void OnPressHeld() override { story += "h"; }
        void OnRelease() override { story += "R"; }
        std::string story;
    };
    const auto& tool = At("Sponge").Add<Tool>();
    Press("Sponge");
    RunFrames(2);
    Release();
    // One press, one held call for each of the two frames, then the release, which does not come
    // with a further held call.
    EXPECT_EQ(tool.story, "PhhR");

    Press("Sponge");
    At("Sponge").Destroy();
    RunFrames(2);
    Release();
    // The gesture outlives its object and ends without a name. The tool reference is no longer
    // valid here, so only the notes are read.
    EXPECT_EQ(heard.back(), "up");
}

}  // namespace
}  // namespace test
