/*
 * Lets a marked engine part be dragged off its seat, then glide back or be thrown away, while a
 * second object carries the replacement under the finger. The part only reports touches through
 * its events and leaves it to others to call TurnBack or HideObj; TurnBackAsNew ends the cycle
 * with a whole part on its seat.
 */
#include "game/stations/workshop/engine_parts.h"

#include "game/stations/workshop/part_exchange.h"

namespace game {
namespace {

constexpr int kSeatedOrder = 0;
constexpr int kLiftedOrder = 2;
constexpr float kThrownScale = 0.001f;

}  // namespace

void DetailController::Describe(Schema& schema) {
    SpriteTouchHandler::Describe(schema);
    schema.Required("detailName", detailName);
    schema.Required("newDetail", newDetail);
    schema.Required("brokenDetail", brokenDetail);
}

void DetailController::AssignDetail(bool state) {
    broken = state;
    ren->sprite = broken ? brokenDetail : newDetail;
}

void DetailController::TouchStart(const Gesture& gesture) {
    if (!IsHeldBy(gesture)) return;
    // A part can be caught while it still glides back, and the old tween would then pull against
    // the finger.
    tweener.Kill();
    ren->order = kLiftedOrder;
    focus = true;
    FingerDown(*this);
}

void DetailController::TouchUp(const Gesture& gesture) {
    if (!IsHeldBy(gesture)) return;
    focus = false;
    FingerUp(*this);
}

void DetailController::TurnBack() {
    // Keeps the pace constant: 6 units at a speed of 3 take 2 seconds. The glide runs at depth
    // positionZ, and Seat then restores the part's own depth.
    const float seconds = Distance(Owner().Position(), startPosition) / speed;
    tweener = Tween::Move(Owner(), Vec3(Vec2(startPosition), positionZ), seconds);
    tweener.OnComplete({this, &DetailController::Seat}).OnComplete({this, [this] { DetailTurnBack(*this); }});
}

void DetailController::HideObj(Vec3 pos) {
    hide = true;
    tweener = ThrowAway(Owner(), pos, kThrownScale);
}

void DetailController::TurnBackAsNew() {
    // The throw may still be moving and shrinking the part, so it is ended before position and
    // scale are restored.
    tweener.Kill();
    hide = playPazleGame = false;
    AssignDetail(false);
    Seat();
    Owner().SetLocalScale(1);
}

void DetailController::Seat() {
    Owner().SetPosition(startPosition);
    ren->order = kSeatedOrder;
}

void NewDetail::Describe(Schema& schema) {
    SpriteTouchHandler::Describe(schema);
    schema.Required("motor", motor);
    schema.Required("battery", battery);
    schema.Required("filter_1", filter_1);
    schema.Required("filter_2", filter_2);
    schema.Required("water_1", water_1);
    schema.Required("water_2", water_2);
}

void NewDetail::ChooseNewDetail(const std::string& name) {
    const std::map<std::string, SpriteRef> sprites{{"motor", motor},      {"battery", battery},
                                                   {"filter1", filter_1}, {"filter2", filter_2},
                                                   {"water1", water_1},   {"water2", water_2}};
    // An unknown name keeps the previous sprite and name, yet the drag still begins.
    if (sprites.contains(name)) {
        ren->sprite = sprites.at(name);
        currentDetailName = name;
    }
    StartDrag();
}

void NewDetail::StartDrag() {
    startScalePos = Owner().Position();
    StartFollowing();
}

}  // namespace game
