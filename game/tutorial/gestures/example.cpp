/*
 * Plays a long chain of gestures on one pooled finger and lets presses steer it. OnCreate readies
 * the pool, builds the chain and hands Check to it as the update callback. There is no per-frame
 * method here: Check is driven by the tween of the active gesture or, while the hand is hidden, by
 * the tutorial's hide timer, so input is still read when nothing is shown.
 */
#include "game/tutorial/gestures/example.h"

#include "engine/input/input.h"
#include "game/tutorial/gestures/finger_manager.h"
#include "game/tutorial/gestures/moving_gestures.h"

namespace game {

using namespace Jov_Tutorials;

namespace {

constexpr int kPasses = 1000;
// An endless gesture does not finish by itself, so the chain leaves it through NextStep.
constexpr int kEndless = Tween::kForever;
constexpr float kDragSeconds = 2;

}  // namespace

void EXAMPLE::Describe(Schema& schema) {
    schema.Required("array", array);
    schema.Required("array2", array2);
}

void EXAMPLE::OnCreate() {
    // CreateNewFinger would call Init as well, but only after the gestures have been constructed
    // as arguments of Of.
    FingerManager::Init();
    finger = &BuildCatalogue();
    // The callback is set before Play, so it is in place when the first gesture makes its tweens.
    finger->SetLoops(kPasses).OnUpdate({this, &EXAMPLE::Check}).Play();
}

// Needs at least two objects in `array` and one in `array2`; `at` throws on shorter lists. The
// drags copy the objects' positions here and do not follow later moves.
FingerTutorial& EXAMPLE::BuildCatalogue() const {
    using enum Directions;
    using enum RotationType;
    Object& spot = *array.at(0);
    const Object& tap_spot = *array.at(1);
    const Object& swipe_spot = *array2.at(0);
    const PathMode mode = PathMode::Full3D;
    // clang-format off
    return FingerTutorial::Of(
        Circle(spot, ClockWise).SetLoops(kEndless),
        Circle(spot, CounterClockWise).SetLoops(kEndless),
        Drag(array, kDragSeconds, PathType::Linear, mode).SetLoops(kEndless),
        DoubleTap(spot, false).SetLoops(kEndless),
        Drag(array, kDragSeconds, PathType::Linear, mode).SetLoops(kEndless, LoopType::Yoyo),
        Drag(array, kDragSeconds, PathType::CatmullRom, mode).SetLoops(kEndless),
        DragNDrop(array, kDragSeconds, PathType::Linear, mode).SetLoops(kEndless),
        DragNDrop(array, kDragSeconds, PathType::CatmullRom, mode).SetLoops(kEndless),
        Swipe(swipe_spot, *array.back()).SetLoops(kEndless),
        Tap(tap_spot, false).SetLoops(kEndless),
        Tap(tap_spot, true).SetLoops(kEndless),
        Swipe(swipe_spot, *array.back()).SetLoops(kEndless),
        Swipe(swipe_spot, Left, 0).SetLoops(kEndless),
        Swipe(swipe_spot, Right, 0).SetLoops(kEndless),
        Swipe(swipe_spot, Up, 0).SetLoops(kEndless),
        Swipe(swipe_spot, Down, 0).SetLoops(kEndless),
        Swipe(swipe_spot, Down, 90).SetLoops(kEndless),
        ShakeFinger(spot).SetParent(spot).SetLoops(kEndless),
        Twist(spot, ClockWise).SetDelay(1).SetLoops(kEndless),
        Twist(spot, CounterClockWise).SetLoops(kEndless),
        Point(spot, Right, 45).SetLoops(kEndless),
        Point(spot, Left, 0).SetLoops(kEndless),
        Point(spot, Up, 0).SetLoops(kEndless),
        Point(spot, Down, 0).SetLoops(kEndless),
        Wipe(spot).SetLoops(5),
        TapNHold(spot, 5).SetLoops(5));
    // clang-format on
}

// The gesture and the hide timer may both call it in one frame; a touch counts once.
void EXAMPLE::Check() {
    // The exchange stores this frame and yields the one before: in frame 120 the first call gets
    // 119 and goes on, the second gets 120 and returns.
    if (std::exchange(checked_frame_, Time::Frame()) == Time::Frame()) return;
    const int fingers_before = std::exchange(fingers_down_, Input::FingerCount());
    // Only the step past one finger counts: 1 to 2 toggles, 2 to 3 does not. This is tested before
    // the plain press, so the second finger does not also skip a gesture.
    if (Input::KeyPressed(Input::kRightMouseButton) || (fingers_down_ > 1 && fingers_before <= 1)) {
        finger->IsPlaying() ? finger->Hide() : finger->Show();
    } else if (Input::PointerPressed()) {
        finger->NextStep();
    }
}

}  // namespace game
