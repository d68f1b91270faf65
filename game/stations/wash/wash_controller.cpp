/*
 * Moves the truck wash from the foam gun to the roller, the brush and the blower by counting what
 * the spots report. Foam raises one counter until it reaches MaxBubblesActive; the roller's stage
 * then lowers it while wet spots raise a second counter, which falls again in the brush's stage.
 * When a mark is met, the controller finishes the remaining spots itself, and their reports come
 * back into the same handlers, so the order of steps within a handler matters.
 */
#include "game/stations/wash/wash_controller.h"

#include "framework/audio/audio_controller.h"
#include "framework/core/coroutine_handler.h"

namespace game {
namespace {

using Jov::AudioController;
using Jov::StreamGroup;
using Jov::DelayedCallHandler::DelayedCall;

// A falling count has to pass through 25, so more than 25 spots are needed. With 40 foamed spots
// the roller's stage ends at the fifteenth one cleared.
constexpr int kSpotsLeftAtTheEnd = 25;  // of the roller's stage, and of the brush's
constexpr float kRollerLingers = 0.5f;
constexpr float kBlowerFollowsAfter = 1;

}  // namespace

Event<>& WashController::OnAllBubbleActive() {
    static Event<> event;
    return event;
}

Event<>& WashController::OnAllWaterActive() {
    static Event<> event;
    return event;
}

Event<int>& WashController::OnChangeStage() {
    static Event<int> event;
    return event;
}

void WashController::Describe(Schema& schema) {
    schema.Required("_rain", _rain);
    schema.Optional("MaxBubblesActive", MaxBubblesActive, kCount);
    schema.Required("_pistol", _pistol);
    schema.Required("_washCloth", _washCloth);
    schema.Required("_brushFinal", _brushFinal);
    schema.Required("_flow", _flow);
    schema.Required("_explotion", _explotion);
    schema.Required("_slideBubbles", _slideBubbles);
    schema.Required("_washClouthColl", _washClouthColl);
}

void WashController::OnCreate() {
    instance = this;
    _washCloth->Owner().SetActive(true);
    _brushFinal->Owner().SetActive(true);
    // The slider shows the number of foamed spots: with the default of 26, thirteen spots are half
    // of its range.
    _slideBubbles->SetRange(0, float(MaxBubblesActive));
}

void WashController::OnEnable() {
    Listen(BubbleWash::OnBubbleActive(), {this, &WashController::CheckActivesBubbles});
    Listen(BubbleWash::OnBubbleDeActive(), {this, &WashController::CheckDeActivesBubbles});
    Listen(BubbleWash::OnWaterAcvive(), {this, &WashController::CheckAvtiveWater});
    Listen(BubbleWash::OnWaterDeActive(), {this, &WashController::CheckDeActivesWater});
    Listen(Flow::OnWashComplite(), {this, &WashController::Explotion});
}

const Object& WashController::CurrentTool() const {
    switch (_stage) {
        case kFoamGun: return *_pistol;
        case kRoller: return _washCloth->Owner();
        case kBrush: return _brushFinal->Owner();
        default: return _flow->Owner();
    }
}

void WashController::EnterStage(Stage stage) {
    // The field is set first, so a listener that asks for CurrentStage or CurrentTool gets the new
    // stage.
    _stage = stage;
    OnChangeStage()(stage);
}

// The gun covers the truck in foam.

void WashController::CheckActivesBubbles() {
    _slideBubbles->SetAmount(float(++tempActive));
    _slideBubbles->Owner().SetActive(true);
    if (tempActive != MaxBubblesActive) return;
    ActiveAllBubbles();
    _pistol->SetActive(false);
    AudioController::StopSound(Pistol::kLoop);
    // Has to come after ActiveAllBubbles, because a report from a spot filled there switches the
    // slider on again.
    _slideBubbles->Owner().SetActive(false);
    OnAllBubbleActive()();
}

void WashController::ActiveAllBubbles() {
    for (const auto& spot : bubbles) spot->ActiveBubble();
    _rain->SetActive(true);
    EnterStage(kRoller);
}

// The roller turns the foam into water.

void WashController::CheckDeActivesBubbles() {
    if (--tempActive != kSpotsLeftAtTheEnd) return;
    DeActiveAllBuubbles();
    ActiveAllWater();  // with too few wet spots the brush could never finish
    // The roller stays in view for another half second; with its trigger off it no longer acts on
    // the spots meanwhile.
    _washClouthColl->SetEnabled(false);
    DelayedCall({this, &WashController::DismissRoller}, kRollerLingers);
    OnAllWaterActive()();
}

void WashController::DeActiveAllBuubbles() {
    for (const auto& spot : bubbles) spot->DeActiveBubble();
    EnterStage(kBrush);
}

void WashController::CheckAvtiveWater() {
    // Equality keeps this to one nested pass. If the roller's end calls ActiveAllWater with the
    // count at 10, the sixteenth new report starts the pass and later ones do not.
    if (++tempActiveWater == MaxBubblesActive) ActiveAllWater();
}

void WashController::ActiveAllWater() {
    for (const auto& spot : bubbles) spot->ActiveWater();
}

void WashController::DismissRoller() {
    AudioController::StopSound(WashCloth::kLoop);
    AudioController::StopSound(WashCloth::kSudsLoop);
    AudioController::PlaySound("03_X-ray_Off", StreamGroup::FX, 0.8f);
    _washCloth->isFinished = true;
    _washCloth->Leave();
}

// The brush takes the water off, and the blower ends the visit.

void WashController::CheckDeActivesWater() {
    if (--tempActiveWater != kSpotsLeftAtTheEnd) return;
    DeActiveAllWater();
    DismissBrush();
}

void WashController::DeActiveAllWater() {
    for (const auto& spot : bubbles) spot->DeActiveWater();
    EnterStage(kBlower);
    // CheckDeActivesWater sends the brush off right after this call; the blower sets out a second
    // later.
    DelayedCall({_flow.Get(), &Flow::MoveAndStart}, kBlowerFollowsAfter);
}

void WashController::DismissBrush() {
    AudioController::StopSound(BrushFinal::kLoop);
    AudioController::PlaySound("carWash_2_final", StreamGroup::FX, BrushFinal::kVolume);
    _brushFinal->Leave();
}

}  // namespace game
