/*
 * Moves two mechanics through a wheel swap or, after a burst, through fitting a spare. Each step
 * starts from the end of the one before: a finished walk plays an animation, and that animation's
 * events and end, heard from `worker`, start the next walk. In a swap, PutNewWheel leads to the
 * take animation, whose end sends `worker2` in with the new wheel and `worker` away with the old
 * one. A burst sets isBoom, which silences the swap's reaction to the put animation, because
 * ChangeWheel reports through onChangeWheel instead.
 */
#include "game/stations/tyres/worker.h"

#include "framework/audio/audio_controller.h"
#include "game/stations/shared/sounds.h"
#include "game/stations/tyres/manometer.h"
#include "game/stations/tyres/wiring.h"

namespace game::TireService_2 {
namespace {

using namespace tyres;
using Jov::AudioController;

constexpr const char* kWalk = "Bompo&Giraffe/Walk2";
constexpr const char* kTake = "Bompo&Giraffe/TakeTheWheel";
constexpr const char* kPut = "Bompo&Giraffe/PutTheWheel";
constexpr const char* kIdle = "Bompo&Giraffe/Idle1";
constexpr const char* kHand = "WeaponR";
constexpr const char* kNewWheel = "koleso5";
constexpr const char* kSteps = "shagi";

constexpr float kExtraSecondsToStroll = 2;
constexpr float kSecondsToFitSpare = 1;

// The sound loops, so every start needs a StopSteps, or the footsteps go on after the mechanic
// stands still.
void StartSteps() {
    PlayLooped(kSteps);
}

void StopSteps() {
    AudioController::StopSound(kSteps);
}

// Builds a callback for the end of a walk that plays the animation once. It keeps the bare pointer
// to the name, so pass a string that outlives the walk, such as the constants above.
Action Playing(Skeleton& mechanic, const char* animation) {
    return {&mechanic, [&mechanic, animation] { mechanic.SetAnimation(0, animation, false); }};
}

}  // namespace

void Worker::Describe(Schema& schema) {
    schema.Required("worker", worker);
    schema.Required("worker2", worker2);
    schema.Required("WaitingPosition", WaitingPosition);
    schema.Required("PositionToChangeWheel", PositionToChangeWheel);
    schema.Required("posChangeWhell", posChangeWhell);
    schema.Required("posRightWorker", posRightWorker);
    schema.Required("walkTime", walkTime, kSeconds);
}

// Only the skeleton in `worker` is heard. The put animation plays on `worker2`, so its event and
// end reach the component that has that mechanic as its own `worker`.
void Worker::OnEnable() {
    Owner().SetPosition(WaitingPosition->Position());
    Listen(worker->signalled, {this, &Worker::OnEvent});
    Listen(worker->ended, {this, &Worker::EndAnimation});
    Listen(Manometer::onWheelBoom(), {this, &Worker::ChangeWheel});
}

// Walks in empty-handed and then plays kTake. Nothing here waits for that animation: EndAnimation
// picks the swap up again when an entry of that name ends.
void Worker::PutNewWheel() {
    AudioController::PlaySound("koleso 1");
    worker->SetAttachment(kHand, "");
    worker->SetAnimation(0, kWalk, true);
    StartSteps();
    Tween::Move(Owner(), PositionToChangeWheel->Position(), walkTime)
        .Linear()
        .OnComplete(&StopSteps)
        .OnComplete(Playing(*worker, kTake));
}

void Worker::OnEvent(const TrackEntry&, const std::string& name) {
    // After a burst the same put animation plays for the spare, and LetGoOfSpare announces it, so
    // PutWheelEvent must stay quiet.
    if (name == "PutTheWheel" && !isBoom) {
        AudioController::PlaySound("koleso 2");
        PutWheelEvent();
        worker->SetAttachment(kHand, "");
    }
    if (name == "TakeTheWheel") {
        AudioController::PlaySound("koleso 2");
        // The broken wheel is in his hand before TakeWheelEvent goes out, so listeners can remove
        // theirs from the car without a gap.
        worker->SetAttachment(kHand, "5koleso5polomka");
        TakeWheelEvent();
    }
}

// Goes by the animation's name, so the walk and idle entries that end on the same track are passed
// over.
void Worker::EndAnimation(const TrackEntry& entry) {
    if (entry.Name() == kTake) {
        BringNewWheel();
        CarryOldWheelAway();
    }
    if (entry.Name() == kPut && !isBoom) WalkHomeAfterSwap();
}

void Worker::BringNewWheel() {
    AudioController::PlaySound("koleso 1");
    StopSteps();
    worker2->SetAttachment(kHand, kNewWheel);
    WalkWorker2To(*PositionToChangeWheel).OnComplete(Playing(*worker2, kPut));
}

// Runs alongside the second mechanic's walk in, but takes longer: with the default walkTime of 2
// it lasts 4 seconds against his 2. It starts no footsteps of its own.
void Worker::CarryOldWheelAway() {
    worker->SetAnimation(0, kWalk, true);
    worker->flip_x = true;
    Tween::Move(Owner(), WaitingPosition->Position(), walkTime + kExtraSecondsToStroll)
        .OnComplete({this, &Worker::Rest});
}

void Worker::WalkHomeAfterSwap() {
    worker2->flip_x = true;
    const auto report = [this] { FinishedEvent(); };
    WalkWorker2To(*WaitingPosition).OnComplete(Playing(*worker2, kIdle)).OnComplete({this, report});
}

void Worker::ChangeWheel() {
    worker2->SetAnimation(0, kIdle, false);
    StopSteps();
    // Must be set before kPut plays at the end of the walk; otherwise its event and its end would
    // be taken for a normal swap, and he would walk home and raise FinishedEvent.
    isBoom = true;
    worker2->Owner().SetPosition(posRightWorker->Position());
    worker2->flip_x = true;
    worker2->SetAttachment(kHand, kNewWheel);
    // Counted from the start of kPut, in real time, so a change of the game's time scale does not
    // shift the moment he lets go.
    const auto fit = [this] { Later(kSecondsToFitSpare, {this, &Worker::LetGoOfSpare}); };
    WalkWorker2To(*posChangeWhell).OnComplete(Playing(*worker2, kPut)).OnComplete({this, fit});
}

void Worker::LetGoOfSpare() {
    onChangeWheel();
    worker->SetAttachment(kHand, "");
    worker2->flip_x = false;
    worker2->SetAnimation(0, kWalk, true);
    Tween::Move(worker2->Owner(), posRightWorker->Position(), walkTime + kExtraSecondsToStroll)
        .OnComplete({this, &Worker::Rest});
}

// He may wait in view, so he puts his load down, turns to watch again and keeps breathing.
void Worker::Rest() {
    worker->SetAttachment(kHand, "");
    worker->flip_x = false;
    worker->SetAnimation(0, kIdle, false);
    // Queued behind kIdle on the same track, so the loop begins once the single play is over.
    worker->AddAnimation(0, "Idle", true);
}

// Hands back the tween so that callers can add what happens on arrival. The footsteps start and
// stop here, which spares callers from pairing them.
Tween Worker::WalkWorker2To(const Object& spot) {
    worker2->SetAnimation(0, kWalk, true);
    return Tween::Move(worker2->Owner(), spot.Position(), walkTime)
        .Linear()
        .OnStart(&StartSteps)
        .OnComplete(&StopSteps);
}

}  // namespace game::TireService_2
