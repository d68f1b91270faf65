/*
 * Lets the child drag or tap the water and oil bottles into the engine, and reports when both are
 * poured. On release a bottle raises PositionCheck; the manager sends it back or flies it to its
 * filler, where Pour swaps it for the skeleton. The end of the pouring animation marks the bottle
 * as poured and lifts the filler away, and FillerLeft then asks for the other bottle or raises the
 * final event. Reset must run before the step can be played and reported again.
 */
#include "game/stations/workshop/water_oil.h"

#include "framework/audio/audio_controller.h"
#include "game/stations/shared/pulse.h"
#include "game/stations/workshop/tutorial_manager.h"

namespace game {
namespace {

using Workshop::gameState;
using Workshop::TutorialManager;

constexpr const char* kPouring = "Idle2";
constexpr const char* kResting = "Idle";

constexpr float kReturnSpeed = 5;
constexpr float kMoveSeconds = 1;  // of the panel, a bottle's flight and a filler's leaving
constexpr float kSecondsBeforeGlug = 2;
constexpr float kFillerRadius = 1.5f;
// Round the bottle's place on the hidden panel. It takes in the shown place, so a tap will do.
constexpr float kTapRadius = 4.1f;
constexpr float kWaterRestScale = 0.45f;
constexpr float kOilRestScale = 0.5f;
constexpr float kPulseScale = 0.6f;

}  // namespace

void OilWaterController::Describe(Schema& schema) {
    SpriteTouchHandler::Describe(schema);
    schema.Required("type", type);
    schema.Operation("DragStart", this, &OilWaterController::DragStart);
    schema.Operation("DragStop", this, &OilWaterController::DragStop);
}

void OilWaterController::OnCreate() {
    // Local to the parent, so the way back still leads to the right place after the panel has
    // slid.
    startLockalPosition = Owner().LocalPosition();
    rest_scale_ = Owner().LocalScale();
}

void OilWaterController::TouchStart(const Gesture& gesture) {
    if (AtPosition || !Accepts(gesture)) return;
    // Stops a flight back that is still under way, which would pull the bottle from the finger.
    tweener.Kill();
    focus = true;
    TutorialManager::Instance()->SwitchOff();
}

void OilWaterController::TouchUp(const Gesture& gesture) {
    if (AtPosition || !Accepts(gesture)) return;
    focus = false;
    // Has to come before PositionCheck: an accepted bottle switches the hints off there, and a
    // wait begun afterwards would run on during the flight.
    TutorialManager::Instance()->SetState(gameState::brokenMotorWaterOil);
    PositionCheck(type);
}

void OilWaterController::TurnBack() {
    // The 5 is a speed here, not a duration: a bottle 10 units away takes 2 seconds.
    tweener = Tween::MoveLocal(Owner(), startLockalPosition, kReturnSpeed).SpeedBased();
}

void OilWaterController::BackToPanel() {
    Owner().SetLocalPosition(startLockalPosition);
    Owner().SetLocalScale(rest_scale_);
    AtPosition = false;
    TurnOff(false);
}

namespace Workshop {

void WaterOilManager::Describe(Schema& schema) {
    schema.Required("waterOilPanel", waterOilPanel);
    schema.Required("visiblePositionWaterOilPanel", visiblePositionWaterOilPanel);
    schema.Required("invisiblePositionWaterOilPanel", invisiblePositionWaterOilPanel);
    schema.Required("HideOilWaterBottles", HideOilWaterBottles);
    schema.Required("water", water);
    schema.Required("newWater", newWater);
    schema.Required("imageWater", imageWater);
    schema.Required("startWaterPosition", startWaterPosition);
    schema.Required("oil", oil);
    schema.Required("newOil", newOil);
    schema.Required("imageOil", imageOil);
    schema.Required("startOilPosition", startOilPosition);
}

std::array<WaterOilManager::Liquid, 2> WaterOilManager::Liquids() {
    // Built anew on each call, but of references: what is done to a Liquid, its pulse included,
    // reaches the manager's own objects and lasts. Just rest_scale is a copy.
    return {{{*water, *newWater, *imageWater, *startWaterPosition, tween_1, kWaterRestScale},
             {*oil, *newOil, *imageOil, *startOilPosition, tween_2, kOilRestScale}}};
}

void WaterOilManager::OnEnable() {
    for (const Liquid& liquid : Liquids()) {
        Listen(liquid.skeleton.ended, {this, &WaterOilManager::waterOilOnPosition});
        liquid.Filler().SetActive(false);
        Listen(liquid.bottle.PositionCheck, {this, &WaterOilManager::CheckPositionOilWaterBottle});
    }
}

void WaterOilManager::Reset() {
    reported_ = false;
    for (const Liquid& liquid : Liquids()) {
        liquid.Filler().SetPosition(liquid.home.Position());
        liquid.Filler().SetActive(false);
        liquid.bottle.Owner().SetActive(true);
        // Also clears AtPosition. If that stayed set, AreBothPoured would hold from the start and
        // the bottles would ignore touches.
        liquid.bottle.BackToPanel();
    }
}

void WaterOilManager::ShowWaterOilPanel() {
    Tween::Move(*waterOilPanel, visiblePositionWaterOilPanel->Position(), kMoveSeconds)
        .OnComplete({this, &WaterOilManager::PanelArrived});
}

void WaterOilManager::PanelArrived() {
    PanelShowed();
    // A quick child has sent a bottle off already.
    for (const Liquid& liquid : Liquids()) liquid.marker.SetActive(!liquid.bottle.turn_off);
}

void WaterOilManager::CheckPositionOilWaterBottle(WaterOil type) {
    for (const Liquid& liquid : Liquids()) {
        if (liquid.bottle.type == type) checkPosition(liquid);
    }
}

void WaterOilManager::checkPosition(const Liquid& liquid) {
    Object& bottle = liquid.bottle.Owner();
    const Vec3 filler = liquid.Filler().Position();
    // Sent back when it is far from both places. A bottle 2 units from the filler and 5 from its
    // startPosition returns; at 2 and 3 it counts as tapped and is accepted.
    if (Distance(bottle.Position(), filler) >= kFillerRadius &&
        Distance(bottle.Position(), liquid.bottle.startPosition) >= kTapRadius) {
        TutorialManager::Instance()->SetState(gameState::brokenMotorWaterOil);
        return liquid.bottle.TurnBack();
    }

    tempOilWaterController = &liquid.bottle;
    tempOilWaterController->TurnOff(true);
    const auto glug = [] { Jov::AudioController::PlaySound("waterBottlePourOut"); };
    // Counted from the release: the flight takes 1 second, so the sound comes about a second into
    // the pouring.
    Tween::After(kSecondsBeforeGlug, {this, glug}).Unscaled();
    TutorialManager::Instance()->SwitchOff();
    liquid.marker.SetActive(false);
    seq = Tween::Sequence()
              .Then(Tween::Move(bottle, filler, kMoveSeconds))
              .With(Tween::Scale(bottle, 1, kMoveSeconds))
              .OnComplete({this, [this, liquid] { Pour(liquid); }});
}

void WaterOilManager::Pour(const Liquid& liquid) {
    liquid.bottle.Owner().SetActive(false);
    liquid.Filler().SetActive(true);
    // The owner's name goes along as a tag, by which waterOilOnPosition tells the two skeletons
    // apart.
    liquid.skeleton.SetAnimation(0, kPouring, false, liquid.skeleton.Owner().Name());
    liquid.skeleton.AddAnimation(0, kResting, false);
}

void WaterOilManager::waterOilOnPosition(const TrackEntry& entry) {
    for (const Liquid& liquid : Liquids()) {
        // Both skeletons report here, and the resting animation may end too. The owners need
        // different names, or one pouring would mark both bottles.
        if (entry.Name() != kPouring || entry.ObjName() != liquid.skeleton.Owner().Name()) continue;
        liquid.bottle.AtPosition = true;
        Tween::MoveY(liquid.Filler(), HideOilWaterBottles->Position().y, kMoveSeconds)
            .OnComplete({this, &WaterOilManager::FillerLeft});
    }
    if (AreBothPoured())
        Tween::Move(*waterOilPanel, invisiblePositionWaterOilPanel->Position(), kMoveSeconds);
}

void WaterOilManager::FillerLeft() {
    if (!AreBothPoured()) return TutorialManager::Instance()->SetState(gameState::brokenMotorWaterOil);
    // Both fillers can arrive after the second pouring has ended. If the pourings end at 0 and 0.5
    // seconds, the fillers leave at 1 and 1.5, and both calls find both bottles poured; the flag
    // lets the first one report.
    if (!std::exchange(reported_, true)) WaterOilGameOverEvent();
}

void WaterOilManager::ShowHelp() {
    for (const Liquid& liquid : Liquids()) {
        if (liquid.bottle.turn_off || liquid.pulse) continue;
        liquid.pulse = Pulse(liquid.bottle.Owner(), kPulseScale);
    }
}

void WaterOilManager::HideHelp() {
    for (const Liquid& liquid : Liquids()) {
        if (!liquid.pulse) continue;
        liquid.pulse.Kill();
        // Killing the pulse leaves the bottle at whatever size it had reached, so it is eased back
        // to its resting scale.
        Tween::Scale(liquid.bottle.Owner(), liquid.rest_scale, kMoveSeconds);
    }
}

}  // namespace Workshop
}  // namespace game
