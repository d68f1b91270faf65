/*
 * Leads the attendant between start, pump and car as a chain: the end of a walk's tween starts a
 * gesture, and the end of a gesture's clip, seen in OnEndAnim, starts the next walk. WorkerMakeJob
 * begins the trip out, which halts with the pistol in the tank until WorkerMoveBack begins the
 * return. Both trips share the stop at the pump, where workerGoToCar tells them apart. The
 * dispenser at the bottom shows or hides its pistols as onChangePistol reports.
 */
#include "game/stations/refuel/animation_manager.h"

#include "framework/audio/audio_controller.h"
#include "game/stations/refuel/game_manager.h"

namespace game {
namespace Refill {
namespace {

constexpr const char* kWalk = "Bompo&Giraffe/Walk2";
constexpr const char* kReachForPump = "Bompo&Giraffe/AssistantForGasStationUp";
constexpr const char* kTurnFromPump = "Bompo&Giraffe/AssistantForGasStationDown";
constexpr const char* kPistolOutOfTank = "Bompo&Giraffe/AssistantForCarDown";
constexpr const char* kRest = "Bompo&Giraffe/Idle1";
constexpr const char* kHandSlot = "WeaponL1";
constexpr const char* kFootsteps = "Shagi 1zvuk";

constexpr float kGestureTimeScale = 1.3f;
constexpr int kBehindCar = 0;
constexpr int kInFrontOfCar = 3;

struct PumpPistol {
    int number;
    const char* attachment;
};

// The number is the pistol's place on the dispenser, so red, first in the enum, gives 2. The table
// has to follow the enum's order; a value beyond it makes at() throw.
PumpPistol PistolOf(FuelType colour) {
    // In the order of FuelType.
    constexpr std::array<PumpPistol, 4> kPistols{
        {{2, "pistolRed"}, {1, "pistolBlue"}, {3, "pistolYellow"}, {4, "pistolGreen"}}};
    return kPistols.at(static_cast<int>(colour));
}

}  // namespace

Event<int, bool>& AnimationManager::onChangePistol() {
    static Event<int, bool> event;
    return event;
}

void AnimationManager::Describe(Schema& schema) {
    schema.Required("gameManager", gameManager);
    schema.Required("worker", worker);
    schema.Required("workerSpeed", workerSpeed, kLasting);
    schema.Required("Worker", Worker);
    schema.Required("animations", animations);
    schema.Required("StartPoint", StartPoint);
    schema.Required("GasStationPointBlue", GasStationPointBlue);
    schema.Required("GasStationPointRed", GasStationPointRed);
    schema.Required("GasStationPointYellow", GasStationPointYellow);
    schema.Required("GasStationPointGreen", GasStationPointGreen);
    schema.Required("CarPoint", CarPoint);
    schema.Optional("hose", hose);
    schema.Operation("CarMakeOrder", this, &AnimationManager::CarMakeOrder);
    schema.Operation("OpenTank", this, &AnimationManager::OpenTank);
    schema.Operation("CloseTank", this, &AnimationManager::CloseTank);
    schema.Operation("WindowOpening", this, &AnimationManager::WindowOpening);
    schema.Operation("WindowClosing", this, &AnimationManager::WindowClosing);
}

void AnimationManager::OnCreate() {
    if (!instance) instance = this;
}

void AnimationManager::OnFirstFrame() {
    Car = &gameManager->CurrentCar().CarAnimation();
    Driver = &gameManager->CurrentCar().GetDriver().SkeletonAnimationDriver();
    // OnEndAnim hears the skeletons in this list. The car and driver are added here; the
    // attendant's has to come from the scene, or the job stalls at the pump.
    animations.insert(animations.end(), {Driver, Car});
    for (const auto& skeleton : animations) {
        skeleton->started += {this, &AnimationManager::OnStartAnim};
        skeleton->ended += {this, &AnimationManager::OnEndAnim};
    }
    Driver->SetAnimation(0, "Driver/Riding", true);
}

void AnimationManager::CarStop() {
    Car->SetAnimation(0, kCarStops, false);
    Driver->SetAnimation(0, kDriverSits, true);
}

void AnimationManager::OnEndAnim(const TrackEntry& entry) {
    // Listeners hear of the end before the next step replaces the clip.
    CurrentAnimationEnd(entry);
    if (entry.Name() == kReachForPump) ExchangePistol();
    if (entry.Name() == kTurnFromPump) workerGoToCar ? WalkToCar() : WalkToStart();
    if (entry.Name() == kPistolOutOfTank) WalkBackToPump();
}

void AnimationManager::WorkerMakeJob(FuelType t) {
    type = t;
    workerGoToCar = true;
    const Vec3 pump = PumpPoint(t).Position();
    currentGasStationPoint = pump;
    Walk({StartPoint->Position(), pump}).OnComplete({this, &AnimationManager::ReachForPump});
}

// On the way to the car and on the way back.
void AnimationManager::ReachForPump() {
    Jov::AudioController::PlaySound(kFootsteps);
    Worker->flip_x = false;
    Perform(kReachForPump);
    // Queued behind the reach, so the exchange falls between the two clips, when the first one
    // ends.
    Worker->AddAnimation(0, kTurnFromPump, false);
}

// On the way out the hand gets the pistol, the hose appears and the pump's pistol goes: for blue,
// number 1 is sent with false. On the way back the hose goes here, but the pump's pistol reappears
// later, in WalkToStart.
void AnimationManager::ExchangePistol() {
    Worker->SetAttachment(kHandSlot, workerGoToCar ? PistolOf(type).attachment : "");
    if (hose) hose->SetActive(workerGoToCar);
    if (workerGoToCar) onChangePistol()(PistolOf(type).number, false);
}

void AnimationManager::WalkToCar() {
    Worker->order = kInFrontOfCar;
    Jov::AudioController::StopSound(kFootsteps);
    Walk({worker->Position(), CarPoint->Position()}).OnComplete({this, [this] { Perform(kPistolIntoTank); }});
}

void AnimationManager::WorkerMoveBack() {
    Worker->order = kBehindCar;
    Perform(kPistolOutOfTank);
}

void AnimationManager::WalkBackToPump() {
    Worker->flip_x = true;
    // Cleared before the second stop at the pump, where it makes ExchangePistol take the return
    // branch and OnEndAnim choose the start over the car.
    workerGoToCar = false;
    Walk({worker->Position(), Vec3(currentGasStationPoint, 0)})
        .OnComplete({this, &AnimationManager::ReachForPump});
}

void AnimationManager::WalkToStart() {
    Worker->flip_x = true;
    // The finish event lets the car leave while the attendant is still walking. Without a listener
    // the pump's pistol is not reported as back either.
    if (WorkerFinishJob.HasListeners()) {
        WorkerFinishJob();
        onChangePistol()(PistolOf(type).number, true);
    }
    Walk({worker->Position(), StartPoint->Position()}).OnComplete({this, &AnimationManager::Rest});
}

void AnimationManager::Rest() {
    Jov::AudioController::PlaySound(kFootsteps);
    Worker->flip_x = false;
    Worker->order = kBehindCar;
    Perform(kRest);
}

// The points are in the world, so the attendant's parents stay at the origin.
Tween AnimationManager::Walk(std::vector<Vec3> points) {
    // Undoes the faster pace that Perform leaves behind.
    Worker->time_scale = 1;
    Worker->SetAnimation(0, kWalk, true);
    Jov::AudioController::PlaySound(kFootsteps);
    // The duration is fixed, so a longer path is walked faster: at workerSpeed 2, 6 units take 2
    // seconds just as 3 units do.
    return Tween::LocalPath(*worker, std::move(points), workerSpeed, PathType::CatmullRom).Linear();
}

void AnimationManager::Perform(const char* animation) {
    // Stays in force for a clip queued afterwards, such as the turn from the pump, until the next
    // Walk. At 1.3 a clip of 2.6 seconds lasts 2.
    Worker->time_scale = kGestureTimeScale;
    Worker->SetAnimation(0, animation, false);
}

const Object& AnimationManager::PumpPoint(FuelType colour) const {
    switch (colour) {
        case FuelType::red: return *GasStationPointRed;
        case FuelType::blue: return *GasStationPointBlue;
        case FuelType::yellow: return *GasStationPointYellow;
        case FuelType::green: break;
    }
    return *GasStationPointGreen;
}

}  // namespace Refill

void FillingDispenser::OnEnable() {
    Listen(Refill::AnimationManager::onChangePistol(), {this, &FillingDispenser::HidePistol});
}

void FillingDispenser::HidePistol(int numberPistol, bool isShowPistol) {
    // Numbers outside 1 to 4 are ignored; number 4 reaches index 3.
    if (numberPistol < 1 || numberPistol > std::ssize(pistols)) return;
    pistols[numberPistol - 1]->SetActive(isShowPistol);
}

}  // namespace game
