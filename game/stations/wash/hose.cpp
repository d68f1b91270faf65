/*
 * Lets a finger drag a hose and has its water work on a mask. A touch that picks the hose raises
 * Washing, makes it follow the finger and sets the animator's flag; StartPainting and
 * StopPainting, called by the stream's animation, then switch the mask on and off. activateTube
 * gates the touches: it is set on the first frame and after ShowTube's slide, and cleared as
 * HideTube's sequence begins.
 */
#include "game/stations/wash/hose.h"

namespace game::CarWash {
namespace {

constexpr const char* kStreamFlag = "On";
constexpr float kSlideSeconds = 2;

}  // namespace

void Water::Describe(Schema& schema) {
    schema.Optional("mask", mask);
    schema.Operation("StartPainting", this, &Water::StartPainting);
    schema.Operation("StopPainting", this, &Water::StopPainting);
}

void Water::Switch(bool washing) {
    // The mask is optional, so until one is bound or set a call from the animation ends here with
    // a log line.
    if (!mask) return Log::Info("mask null");
    mask->Switch(washing);
}

void WaterController::Describe(Schema& schema) {
    SpriteTouchHandler::Describe(schema);
    schema.Required("streamAnimator", streamAnimator);
    schema.Required("water", water);
    schema.Required("invisiblePoint", invisiblePoint);
    schema.Required("visiblePoint", visiblePoint);
    schema.Required("pointToPaint", pointToPaint);
    schema.Optional("Washing", Washing);
    schema.Operation("SetCleaningPosition", this, &WaterController::SetCleaningPosition);
    schema.Operation("ShowTube", this, &WaterController::ShowTube);
    schema.Operation("HideTube", this, &WaterController::HideTube);
    schema.Operation("DragStart", this, &WaterController::DragStart);
    schema.Operation("DragStop", this, &WaterController::DragStop);
}

void WaterController::OnFirstFrame() {
    SpriteTouchHandler::OnFirstFrame();
    activateTube = true;
}

// Unlike Water's own field, this mask may not be none, since it is dereferenced to receive the
// point.
void WaterController::SetCleaningPosition(Handle<MaskCarWash> mask) {
    water->SetMask(mask);
    mask->SetPointToPaint(pointToPaint);
}

void WaterController::TouchStart(const Gesture& touch) {
    if (!IsPicked(touch) || !activateTube) return;
    Washing();
    StartFollowing();
    streamAnimator->SetBool(kStreamFlag, true);
}

void WaterController::TouchUp(const Gesture& touch) {
    // Once the tube is shut off, ShutOff has already stopped the stream, so a late lift has
    // nothing left to do.
    if (IsPicked(touch) && activateTube) StopStream();
}

void WaterController::StopStream() {
    streamAnimator->SetBool(kStreamFlag, false);
    StopFollowing();
}

void WaterController::ShowTube() {
    // After HideTube, touches count again when this slide is complete, so finger and tween do not
    // pull the hose at the same time.
    seq = Tween::Sequence()
              .Then(Tween::Move(Owner(), visiblePoint->Position(), kSlideSeconds))
              .OnComplete({this, [this] { activateTube = true; }});
}

void WaterController::HideTube() {
    seq = Tween::Sequence()
              .Call({this, &WaterController::ShutOff})
              .Then(Tween::Move(Owner(), invisiblePoint->Position(), kSlideSeconds));
}

void WaterController::ShutOff() {
    activateTube = false;
    StopStream();
}

}  // namespace game::CarWash
