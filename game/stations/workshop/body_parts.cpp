/*
 * Lets the child carry a car's panels and shows the replacement taken from a kit. MakeReady arms a
 * panel at its place, TouchStart marks it as carried and makes it follow, and TouchUp announces
 * the drop through TouchUpEvent. The answer is then TurnBack, which arms the panel again on
 * arrival, or HideObj. The replacement gets its type and picture from Become and loses the picture
 * in TurnBack.
 */
#include "game/stations/workshop/body_parts.h"

#include "game/stations/workshop/part_exchange.h"

namespace game {
namespace {

constexpr float kReturnSpeed = 5;

void CentreOn(const Object& holder, SpriteRenderer& picture) {
    // A picture whose middle is at (2, 1) puts the child at (-2, -1). A renderer on the holder
    // itself is left alone, as the shift would move the holder.
    if (!picture.sprite || &picture.Owner() == &holder) return;
    picture.Owner().SetLocalPosition(-picture.sprite->Bounds().Center());
}

}  // namespace

void KitDetails::Describe(Schema& schema) {
    schema.Required("kitId", kitId);
    schema.Optional("trunk", trunk);
    schema.Optional("hood", hood);
    schema.Optional("roof", roof);
    schema.Optional("door", door);
    schema.Optional("bottom", bottom);
}

const SpriteRef& KitDetails::SpriteOf(DetailType type) const {
    switch (type) {
        case DetailType::trunk: return Trunk();
        case DetailType::hood: return Hood();
        case DetailType::roof: return Roof();
        case DetailType::door: return Door();
        case DetailType::bottom: break;
    }
    return Bottom();
}

void DetailsController::Describe(Schema& schema) {
    SpriteTouchHandler::Describe(schema);
    schema.Required("type", type);
    schema.Optional("broken", broken);
    schema.Optional("onCar", onCar);
    schema.Optional("readyChangePosition", readyChangePosition);
    schema.Operation("MakeReady", this, &DetailsController::MakeReady);
}

void DetailsController::OnCreate() {
    speed = kReturnSpeed;
    positionZ = Owner().Position().z;
    Ren = Owner().GetInChildren<SpriteRenderer>();
    col = &Owner().Require<Collider>();
    // Kept relative to the parent, because the car moves: a panel 2 to the right of its parent
    // returns to x = 7 once the parent stands at x = 5.
    offset = Owner().Position() - Owner().Parent()->Position();
    CentreOn(Owner(), *Ren);
}

void DetailsController::MakeReady(bool value) {
    Owner().SetLocalScale(1);
    startPosition = Owner().Parent()->Position() + offset;
    Owner().SetPosition(startPosition);
    col->SetEnabled(value);
    readyChangePosition = value;
}

void DetailsController::TouchStart(const Gesture& gesture) {
    if (!IsPicked(gesture) || !broken || !readyChangePosition) return;
    SetCarried(true);
    HoldItem(type);
    StartFollowing();
}

void DetailsController::TouchUp(const Gesture& gesture) {
    if (!IsPicked(gesture)) return;
    StopFollowing();
    TouchUpEvent(*this);
}

void DetailsController::TurnBack() {
    if (!broken) return;
    // Dividing by the speed keeps the pace the same whatever the distance: 10 units at speed 5
    // take 2 seconds.
    seq = Tween::Move(Owner(), startPosition, Distance(Owner().Position(), startPosition) / speed);
    seq.OnComplete({this, &DetailsController::PutBack});
}

void DetailsController::PutBack() {
    SetCarried(false);
    PutBackItem(type);
}

void DetailsController::SetCarried(bool carried) {
    // TouchStart refuses the panel while this flag is off, so it cannot be picked up again until
    // PutBack restores it.
    readyChangePosition = !carried;
    col->SetEnabled(!carried);
    Ren->SetEnabled(carried);
}

void DetailsController::HideObj(Vec3 pos) {
    seq = ThrowAway(Owner(), pos, 0);
}

void NewDetailController::Become(DetailType type, SpriteRef sprite) {
    Type = type;
    Ren->sprite = std::move(sprite);
    CentreOn(Owner(), *Ren);
}

void NewDetailController::StartDrag() {
    startScalePosition = Owner().Position();
    StartFollowing();
}

void NewDetailController::TurnBack() {
    Owner().SetPosition(startPosition);
    Ren->sprite = nullptr;
}

}  // namespace game
