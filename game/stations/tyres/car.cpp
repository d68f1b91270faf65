/*
 * Runs the car of the tyre station: its damage, its tilt on the jack and the animations that go
 * with them. GetCar sets up the damage of the right side and AssignDamageNextSide that of the
 * left, both through assignWheelsDamages, which dresses the wheel and reports the tool it needs.
 * For the jack, SetPivot must come first, as it chooses the pivot and the band that OnUpdate moves
 * within while lift or lower is set. Manometer events drive the pumping and burst animations, and
 * events from the bolt work and the game manager show or hide the disk.
 */
#include "game/stations/tyres/car.h"

#include "game/stations/tyres/bolts/screw_manager.h"
#include "game/stations/tyres/game_manager.h"
#include "game/stations/tyres/wiring.h"

namespace game::TireService_2 {
namespace {

using namespace tyres;

constexpr const char* kFrontSlot = "koleso per zdute";
constexpr const char* kBackSlot = "koleso zad zdute";
constexpr const char* kTornWheel = "1koleso1polomka";

constexpr float kSecondsToReportDamage = 0.7f;
constexpr float kLiftDegrees = 10;
constexpr Range kTilt{0.5, 1000};  // degrees a second: the lift's band within a minute
constexpr float kDiskScale = 0.9f;
constexpr float kDiskSeconds = 0.7f;

int MissingBolts(TypeDamage type) {
    // Counts from Broken: a value two places after it means two missing bolts, while Broken and
    // whatever comes before it give 0. The order of TypeDamage therefore matters.
    return std::max(0, static_cast<int>(type) - static_cast<int>(TypeDamage::Broken));
}

const char* AxleName(bool front) {
    return front ? "Front" : "Back";
}

std::string BurstAnimation(bool front) {
    // Yields the same name as the stopping animation that ChooseAnimations builds for a torn front
    // tyre, StoppingFlatTireFront, or its Back counterpart.
    return fmt::format("StoppingFlatTire{}", AxleName(front));
}

const char* PumpingStage(StateWheel state) {
    if (state == StateWheel::state_1) return "3";
    if (state == StateWheel::state_2) return "Failed3";
    // state_5 and state_6 do not get here, since ManometerStateHandler returns on them first.
    return state == StateWheel::state_3 ? "Failed2" : "Failed1";
}

}  // namespace

Event<>& Car::CarLifted() {
    static Event<> event;
    return event;
}

Event<>& Car::CarDown() {
    static Event<> event;
    return event;
}

void Car::Describe(Schema& schema) {
    CarBase::Describe(schema);
    schema.Required("boltsFrontWheel", boltsFrontWheel);
    schema.Required("boltsBackWheel", boltsBackWheel);
    schema.Required("_bolts", _bolts);
    schema.Required("disk", disk);
    schema.Optional("diskTear", diskTear);
    schema.Required("raycaster", raycaster);
    schema.Optional("wheel", wheel);
    schema.Optional("pumpedDisk", pumpedDisk);
    schema.Optional("boomEffect", boomEffect);
    schema.Optional("jackSpeed", jackSpeed, kTilt);
    schema.Required("pivotFrontWheel", pivotFrontWheel);
    schema.Required("pivotBackWheel", pivotBackWheel);
    schema.Operation("liftCar", this, &Car::liftCar);
    schema.Operation("lowerCar", this, &Car::lowerCar);
    schema.Operation("SetFlatTireFrontWheel", this, &Car::SetFlatTireFrontWheel);
}

void Car::OnEnable() {
    Listen(GameManager::onCarRedy(), {this, &Car::ChangeScaleWheels});
    Listen(ScrewManager::onAllBolsInPanel(), {this, &Car::ChangeScaleWheels});
}

// Unlike other cars, it keeps the driver that the scene gave it.
void Car::OnFirstFrame() {
    if (carTransform) {
        carTransform->SetPosition(start->Position());
    } else {
        Log::Info("CarTaransform is null!");
    }
    Manometer::WheelStateEvent() += {this, &Car::ManometerStateHandler};
    Manometer::onWheelBoom() += {this, &Car::BoomWheel};
    Manometer::stopEffect() += {this, &Car::StopBoomEffect};
    typeDamageSide = TypeDamage::Normal;
}

void Car::GetCar() {
    // Comes first because it fills in the animation names passed on below.
    AssignDamage();
    CarBase::GetCar(animationTypeRiding, animationTypeStopping, /*setSpeedBased=*/false);
    driver->SetAnim("Driver/drive_breakage", true);
}

void Car::MakeOrder() {
    CarBase::MakeOrder();
    SetAnimation(animationTypeParking, false);
}

void Car::MoveAway() {
    CarBase::MoveAway();
    HappyDriverInCar();
}

void Car::AssignDamage() {
    listDamages.emplace();
    const TypeDamage front = ListDamages()[CarSides::rightSide_frontWheel];
    const TypeDamage back = ListDamages()[CarSides::rightSide_backWheel];
    assignWheelsDamages(front, kFrontSlot);
    assignWheelsDamages(back, kBackSlot);

    // In the animations' names "FlatTire" is a torn tyre and "Broken" a flat one.
    if (front == TypeDamage::Broken || back == TypeDamage::Broken) {
        // A torn tyre outranks a flat one, so a flat front with a torn back still rides as
        // FlatTireFront; missing bolts alone leave the plain animations.
        ChooseAnimations("FlatTireFront");
    } else if (front == TypeDamage::BlowAway || back == TypeDamage::BlowAway) {
        ChooseAnimations("BrokenFrontWheel");
    } else {
        ChooseAnimations("");
    }
}

void Car::ChooseAnimations(const std::string& suffix) {
    animationTypeRiding = "Riding" + suffix;
    animationTypeStopping = "Stopping" + suffix;
    animationTypeParking = "Idle" + suffix;
}

void Car::AssignDamageNextSide() {
    const TypeDamage front = ListDamages()[CarSides::leftSide_frontWheel];
    if (front == TypeDamage::BlowAway) WaitAs("IdleBrokenFrontWheel");
    if (front == TypeDamage::Broken) WaitAs("IdleFlatTireFront");
    assignWheelsDamages(front, kFrontSlot);

    // Handled after the front, so with both wheels damaged the back one's name stays in
    // animationTypeParking.
    const TypeDamage back = ListDamages()[CarSides::leftSide_backWheel];
    if (back == TypeDamage::BlowAway) WaitAs("IdleBrokenBackWheel");
    if (back == TypeDamage::Broken) {
        ResetAnimation();
        WaitAs("IdleFlatTireBack");
    }
    assignWheelsDamages(back, kBackSlot);

    // With front Broken and back Normal, typeDamageSide becomes Broken and typeDamageSide_2
    // Normal; with two damaged wheels the back one is what typeDamageSide keeps.
    for (const TypeDamage damage : {front, back}) {
        (damage == TypeDamage::Normal ? typeDamageSide_2 : typeDamageSide) = damage;
    }
}

void Car::WaitAs(const std::string& animation) {
    animationTypeParking = animation;
    SetAnimation(animation, false);
}

void Car::assignWheelsDamages(TypeDamage type, const std::string& slot) {
    const bool torn = type == TypeDamage::Broken;
    SetAttachment(slot, torn ? kTornWheel : type == TypeDamage::BlowAway ? slot + "3" : slot);
    ShowHubCap(slot, !torn);
    if (type == TypeDamage::Normal) return;

    const bool needs_jack = torn || MissingBolts(type) > 0;
    if (needs_jack) {
        // A torn tyre passes 0 and hides nothing, but the call still sets bolts to this axle's
        // list.
        hideBolts(MissingBolts(type), slot);
        ShowIfAny(diskTear, torn);
    }
    const int need = needs_jack ? kNeedsJack : kNeedsCompressor;
    // Captured by value, since the report goes out after this method has returned.
    Later(kSecondsToReportDamage, {this, [this, need] { OnCurrentDamege(need); }});
}

void Car::hideBolts(int quantity, const std::string& slot) {
    bolts = slot == kFrontSlot ? boltsFrontWheel : boltsBackWheel;
    for (int index = 0; index < quantity; ++index) bolts.at(index)->SetActive(false);
}

void Car::ShowHubCap(const std::string& slot, bool shown) {
    const char* axle = slot == kFrontSlot ? "per" : "zad";
    SetAttachment(fmt::format("koleso {} Nakladka", axle),
                  shown ? fmt::format("koleso1 {} Nakladka1", axle) : "");
}

void Car::AssignWheel(const std::string& side, const std::string& type) {
    // Anything but "back" means the front here, whereas SetPivot takes anything but "front" as the
    // back.
    const std::string slot = side == "back" ? kBackSlot : kFrontSlot;
    if (type == "broken") SetAttachment(slot, kTornWheel);
    if (type == "zero") SetAttachment(slot, "");
    if (type == "new") {
        SetAttachment(slot, slot);
        ShowHubCap(slot, true);
        ShowIfAny(diskTear, false);
    }
}

void Car::SetPivot(const std::string& side) {
    const bool front = side == "front";
    pivotWheel = front ? pivotFrontWheel : pivotBackWheel;
    // The front pivot rises from 0 to 10 and the back one falls from 360 to 350, so each axle gets
    // its own band and direction. The back limit is 349.9 because the lift ends by setting -10,
    // which reads as 350 and must still lie inside the band for lowering to start.
    range_1 = front ? kLiftDegrees : 360;
    range_2 = front ? 0 : 349.9f;
    Movement_Up = front ? 1 : -1;
    Movement_Down = -Movement_Up;
}

void Car::StartJackControl(const std::string& state) {
    if (state == "up") liftCar(true);
    if (state == "down") lowerCar(true);
}

void Car::liftCar(bool held) {
    if (held) lower = false;
    lift = held;
}

void Car::lowerCar(bool held) {
    if (held) lift = false;
    lower = held;
}

// Tilt(0) turns the pivot by nothing and so only asks whether it has left its band.
void Car::StopJackControl() {
    // A car that has just reached the ground still settles, or the next lift would end at once.
    const bool settling = lower && !Tilt(0);
    lift = false;
    lower = settling;
}

void Car::OnUpdate() {
    if (lift && !Tilt(Movement_Up)) {
        // Listeners run before the snap to the end angle and before lift is cleared, so a lift
        // restarted from one would be dropped.
        CarLifted()();
        pivotWheel->SetLocalAngle(Movement_Up * kLiftDegrees);
        lift = false;
    }
    if (lower && !Tilt(Movement_Down)) {
        CarDown()();
        pivotWheel->SetLocalAngle(0);
        lower = false;
    }
}

// False once the pivot has left its band, at either end.
bool Car::Tilt(float direction) {
    const float angle = pivotWheel->LocalAngle();
    // 0 is the car's place on the ground and lies outside both bands, so it is let through
    // explicitly; otherwise no lift could begin.
    if (angle != 0 && (angle <= range_2 || angle > range_1)) return false;
    pivotWheel->Rotate(direction * jackSpeed * Time::Delta());
    return true;
}

void Car::ManometerStateHandler(int, StateWheel state) {
    const char* axle = AxleName(flatTireFrontWheel);
    // Returns before wheel is hidden, unlike the states below.
    if (state == StateWheel::state_5) return SetAnimation(fmt::format("PumpedWheel{}_2", axle), true);
    ShowIfAny(wheel, false);
    if (state == StateWheel::state_6) {
        SetAttachment(flatTireFrontWheel ? kFrontSlot : kBackSlot, "");
        return SetAnimation(BurstAnimation(flatTireFrontWheel), false);
    }
    // state_1 on the front wheel gives PumpUpFrontWheel3.
    SetAnimation(fmt::format("PumpUp{}Wheel{}", axle, PumpingStage(state)), false);
}

void Car::BoomWheel() {
    ShowIfAny(pumpedDisk, false);
    ShowIfAny(boomEffect, true);
    SetAnimation("Idle", false);
    SetAnimation(BurstAnimation(flatTireFrontWheel), false);
}

void Car::StopBoomEffect() {
    ShowIfAny(pumpedDisk, true);
    ShowIfAny(boomEffect, false);
}

void Car::ChangeScaleWheels(int kind) {
    // Two events with int arguments lead here, so other kinds are passed over.
    if (kind != kShowDisk && kind != kHideDisk) return;
    raycaster->SetEnabled(kind == kShowDisk);
    Tween::Scale(*disk, kind == kShowDisk ? kDiskScale : 0.0f, kDiskSeconds);
}

}  // namespace game::TireService_2
