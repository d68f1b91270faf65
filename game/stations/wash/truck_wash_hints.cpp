/*
 * Shows the child what to do, with a finger that sweeps along a stroke and a pointer placed at the
 * current stage's tool. The tools' static events start and end the finger's hints. Two tweens
 * share that finger: a new sweep kills both, a reminder gives way to a running sweep, and
 * EndReminder hides the finger only if a reminder is playing.
 */
#include "game/stations/wash/truck_wash_hints.h"

#include "engine/platform/preferences.h"
#include "game/stations/wash/wash_controller.h"
#include "game/tutorial/glove_room.h"

namespace game {
namespace {

constexpr float kSweepSeconds = 1;
constexpr int kSweeps = 100;
constexpr float kReminderSeconds = 1.5f;
constexpr const char* kPlayedBeforeKey = "firstMode";
constexpr int kPointerTrack = 1;

// The gun looks for spots without foam, the roller for spots with foam, and any other stage for
// spots with water.
bool AwaitsTool(const BubbleWash& spot, int stage) {
    if (stage == WashController::kFoamGun) return !spot.HasFoam();
    return stage == WashController::kRoller ? spot.HasFoam() : spot.HasWater();
}

Vec2 FarthestWork(const WashController& wash, Vec2 from) {
    // Starting from the tool's own place gives a result even when no spot is waiting: the target
    // is then the tool itself. With the tool at x = 0 and waiting spots at 2 and -5 on the same
    // height, the one at -5 wins.
    Vec2 farthest = from;
    for (const auto& spot : wash.bubbles) {
        const Vec2 place = spot->Owner().Position();
        if (AwaitsTool(*spot, wash.CurrentStage()) && Distance(from, place) > Distance(from, farthest)) {
            farthest = place;
        }
    }
    return farthest;
}

}  // namespace

void FingerWash::Describe(Schema& schema) {
    schema.Required("finger", finger);
    schema.Required("sprite", sprite);
    schema.Required("fingerSwipe", fingerSwipe);
    schema.Operation("Remind", this, &FingerWash::Remind);
    schema.Operation("EndReminder", this, &FingerWash::EndReminder);
}

void FingerWash::OnEnable() {
    Listen(Pistol::onShowFinger(), {this, &FingerWash::FingerShowPistol});
    Listen(WashCloth::onShowFinger(), {this, &FingerWash::FingerShowWashCloth});
    Listen(Flow::onRedy(), {this, &FingerWash::FingerTup});
    for (Event<>* used : {&Pistol::onHideFinger(), &WashCloth::onHideFinger(), &Flow::onFinish()}) {
        Listen(*used, {this, &FingerWash::HideFinger});
    }
}

void FingerWash::Sweep(Vec3 from, Vec3 to) {
    sweep_.Kill();
    reminder_.Kill();
    sprite->SetEnabled(true);
    finger->SetPosition(from);
    GloveRoom::MirrorToRoom(*finger, *sprite, Vec2(from), Vec2(to));
    // If nobody responds, the sweep ends after 100 passes of one second each and Remind is called.
    sweep_ = Tween::Move(*finger, to, kSweepSeconds).Loops(kSweeps).OnComplete({this, &FingerWash::Remind});
}

void FingerWash::Remind() {
    const WashController& wash = *WashController::instance;
    // The blower is tapped, not dragged, and has its own hint through fingerSwipe.
    if (sweep_.IsPlaying() || wash.CurrentStage() == WashController::kBlower) return;
    const Vec2 from = wash.CurrentTool().Position();
    Vec2 to = FarthestWork(wash, from);
    // Only the gun moves freely. For a tool on the rail the stroke stays level: from y = -0.33, a
    // spot at y = 2 still gives a target at -0.33.
    if (wash.CurrentStage() != WashController::kFoamGun) to.y = from.y;
    reminder_.Kill();
    sprite->SetEnabled(true);
    finger->SetPosition(from);
    GloveRoom::MirrorToRoom(*finger, *sprite, from, to);
    reminder_ =
        Tween::Move(*finger, Vec3(to, 0), kReminderSeconds).Eased(Ease::InOutSine).Loops(Tween::kForever);
}

void FingerWash::EndReminder() {
    if (reminder_.IsPlaying()) HideFinger();
}

void FingerWash::HideFinger() {
    // The events do not say which hint is showing, so all of them are ended.
    fingerSwipe->Off();
    sweep_.Kill();
    reminder_.Kill();
    sprite->SetEnabled(false);
}

void WashTutorial::Describe(Schema& schema) {
    schema.Required("Positions", Positions);
    schema.Required("pointer", pointer);
}

void WashTutorial::OnEnable() {
    Listen(WashController::OnChangeStage(), {this, &WashTutorial::ShowCurrentPoint});
}

void WashTutorial::OnFirstFrame() {
    // Fetched before the early return, because later stages need the skeleton even when the gun's
    // pointer is skipped.
    skeleton_ = &pointer->Require<Skeleton>();
    // Only the key's presence counts, not its value. It is written at once, so a first wash that
    // is broken off still counts.
    if (Preferences::Has(kPlayedBeforeKey)) return;
    Preferences::SetInt(kPlayedBeforeKey, 1);
    ShowCurrentPoint(WashController::kFoamGun);
}

void WashTutorial::ShowCurrentPoint(int stage) {
    // The stage is the index, so the scene must list the positions in stage order; at() throws if
    // one is absent.
    pointer->SetPosition(Positions.at(stage)->Position());
    pointer->SetActive(true);
    const bool on_the_rail = stage == WashController::kRoller || stage == WashController::kBrush;
    skeleton_->SetAnimation(kPointerTrack, on_the_rail ? "Swipe_Right" : "Tap_Down", true);
}

}  // namespace game
