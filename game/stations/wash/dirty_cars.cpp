/*
 * Prepares a client's layers for each stage and swaps plain pictures for masks that can be
 * scrubbed. The base class holds the steps shared by both kinds of car: riding in, stopping,
 * starting the dirt mask half a second later, and passing the masks' end reports on through
 * CleaningMaskFinish. The derived classes choose the skeleton and decide how foam and stains are
 * hidden. The expected order is GetCar, StartWash, then StartWipe once the foam picture has been
 * faded in from outside.
 */
#include "game/stations/wash/dirty_cars.h"

#include "engine/animation/tween.h"

namespace game::CarWash {
namespace {

constexpr const char* kRiding = "Riding";
constexpr const char* kStopping = "Stopping";
constexpr float kSettleSeconds = 0.5f;

}  // namespace

void DirtyCar::Describe(Schema& schema) {
    CarBase::Describe(schema);
    schema.Required("dirt", dirt);
    schema.Required("dirtSprite", dirtSprite);
    schema.Required("foam", foam);
    schema.Required("foamSprite", foamSprite);
    schema.Optional("CleaningMaskFinish", CleaningMaskFinish);
}

void DirtyCar::OnEnable() {
    // One handler serves both masks; the string that comes with the event tells which layer is
    // done.
    for (const auto& mask : {dirt, foam}) Listen(mask->CleaningEnd, {this, &DirtyCar::CleaningEnd});
}

void DirtyCar::RideIn(Skeleton& skeleton) {
    dirtSprite->SetEnabled(true);
    skeleton.SetAnimation(0, kRiding, true);
    // Broken parts are cleared before whole ones are attached. The second loop uses each slot's
    // name as its attachment's name too, so the two must match in the skeleton.
    for (const char* slot : BrokenDetails) skeleton.SetAttachment(slot, "");
    for (const char* slot : WholeDetails) skeleton.SetAttachment(slot, slot);
}

void DirtyCar::StopForTheWash(Skeleton& skeleton) {
    skeleton.SetAnimation(0, kStopping, false);
    // StartDirtMask is virtual, so for Car the timer runs the override that first switches on its
    // mask object.
    Tween::After(kSettleSeconds, {this, &DirtyCar::StartDirtMask});
}

void DirtyCar::StartDirtMask() {
    // The picture goes and the mask starts in the same call, so the car does not show a clean
    // moment between them.
    dirtSprite->SetEnabled(false);
    dirt->StartMask();
}

void Car::Describe(Schema& schema) {
    DirtyCar::Describe(schema);
    schema.Required("dirty_2", dirty_2);
    schema.Required("dirtyMaskSprite", dirtyMaskSprite);
    schema.Required("foamMaskSprite", foamMaskSprite);
}

void Car::GetCar() {
    // The same car may come again.
    foamSprite->color.a = 0;
    // Undoes what StartWipe switched off on the last visit. The foam's alpha is already 0 by now,
    // so its object can be active without being seen until the rinse fades it in.
    foamSprite->Owner().SetActive(true);
    dirty_2->Owner().SetActive(true);
    foamMaskSprite->SetActive(false);

    RideIn(*carAnimation);
    // Calls the three-argument overload that the using declaration brings in from CarBase; it does
    // not call this method again.
    GetCar(kRiding, kStopping, false);
}

void Car::StartDirtMask() {
    // The mask's object is switched on before the base starts the mask on it.
    dirtyMaskSprite->SetActive(true);
    DirtyCar::StartDirtMask();
}

void Car::StartWipe() {
    // The scrubbable foam replaces the painted foam. The stains go in the same step, while foam
    // still covers them.
    foamMaskSprite->SetActive(true);
    foamSprite->Owner().SetActive(false);
    dirty_2->Owner().SetActive(false);
    foam->StartMask();
}

void CarCarWash::Describe(Schema& schema) {
    DirtyCar::Describe(schema);
    schema.Required("carAnimation2", carAnimation2);
    // GetCar and MoveAway are overloaded, so the cast picks the version without arguments;
    // StartWash and StartWipe need none.
    schema.Operation("GetCar", this, static_cast<void (CarCarWash::*)()>(&CarCarWash::GetCar));
    schema.Operation("StartWash", this, &CarCarWash::StartWash);
    schema.Operation("StartWipe", this, &CarCarWash::StartWipe);
    schema.Operation("MoveAway", this, static_cast<void (CarCarWash::*)()>(&CarCarWash::MoveAway));
}

void CarCarWash::OnFirstFrame() {
    // Remembers the colour set in the scene before making it transparent, so that StartWipe can
    // restore the same tint at alpha 0.
    startFoamColor = foamSprite->color;
    foamSprite->color = startFoamColor.WithAlpha(0);
}

void CarCarWash::GetCar() {
    RideIn(*carAnimation2);
    CarBase::GetCar();
}

void CarCarWash::StartWipe() {
    // Hides the picture through its alpha and leaves its object active, unlike Car, which switches
    // the object off.
    foamSprite->color = startFoamColor.WithAlpha(0);
    foam->StartMask();
}

void CarCarWash::MoveAway() {
    CarBase::MoveAway();
    carAnimation2->SetAnimation(0, kRiding, true);
}

}  // namespace game::CarWash
