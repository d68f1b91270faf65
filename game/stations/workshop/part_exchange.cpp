/*
 * Supplies the pieces of a part exchange: panel buttons that report presses and releases, a bin
 * that slides in and out, and the throw that sends a part off.
 */
#include "game/stations/workshop/part_exchange.h"

namespace game {
namespace {

constexpr float kThrowSeconds = 1;

}  // namespace

void ChooseDetail::Describe(Schema& schema) {
    schema.Optional("buttonID", buttonID);
    schema.Required("DetailID", DetailID);
}

void ChooseDetail::OnEnable() {
    Listen(Gestures::TouchStart(), {this, &ChooseDetail::TouchStart});
    Listen(Gestures::TouchUp(), {this, &ChooseDetail::TouchUp});
}

void ChooseDetail::TouchStart(const Gesture& gesture) {
    if (gesture.picked == &Owner()) ButtonPress(*this);
}

void ChooseDetail::TouchUp(const Gesture& gesture) {
    if (gesture.picked == &Owner()) TouchUpEvent();
}

void Trashcan::Describe(Schema& schema) {
    schema.Required("VisiblePosition", VisiblePosition);
    schema.Required("InvisiblePosition", InvisiblePosition);
    schema.Required("speed", speed, kLasting);
    schema.Operation("ShowTrashcan", this, &Trashcan::ShowTrashcan);
    schema.Operation("HideTrashcan", this, &Trashcan::HideTrashcan);
}

void Trashcan::SlideTo(const Object& point) {
    // Here speed is a duration: at 0.5 a slide takes half a second, whatever the distance.
    Tween::Move(Owner(), point.Position(), speed).Linear();
}

Tween ThrowAway(Object& part, Vec3 position, float final_scale) {
    // Move and scale run side by side for the same second. The caller gets the tween and can end
    // it early, as TurnBackAsNew does.
    return Tween::Sequence()
        .Then(Tween::Move(part, position, kThrowSeconds))
        .With(Tween::Scale(part, final_scale, kThrowSeconds));
}

}  // namespace game
