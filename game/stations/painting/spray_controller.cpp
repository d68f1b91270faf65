/*
 * Controls the spray can from its entrance to its exit. ShowSpray slides it in, and activateSpray
 * lets touches through only from its arrival until HideSpray. A touch on the can starts the sound,
 * the stream and the following; a release or a new mask ends them. Starting also removes the
 * tutorial hint, and stopping schedules it again.
 */
#include "game/stations/painting/spray_controller.h"

#include "framework/audio/audio_controller.h"
#include "game/stations/painting/paints.h"
#include "game/stations/painting/tutorial_manager.h"
#include "game/stations/shared/sounds.h"

namespace game::Painting {
namespace {

constexpr float kSlideSeconds = 2;
constexpr const char* kHiss = "Spraying";

}  // namespace

void SprayController::Describe(Schema& schema) {
    SpriteTouchHandler::Describe(schema);
    schema.Required("streamAnimator", streamAnimator);
    schema.Required("streamColor", streamColor);
    schema.Required("redStream", redStream);
    schema.Required("yellowStream", yellowStream);
    schema.Required("greenStrem", greenStrem);
    schema.Required("orangeStream", orangeStream);
    schema.Required("purpleStream", purpleStream);
    schema.Required("canPaint", canPaint);
    schema.Required("mist", mist);
    schema.Required("spray", spray);
    schema.Required("pointToPaint", pointToPaint);
    schema.Required("visiblePoint", visiblePoint);
    schema.Required("invisiblePoint", invisiblePoint);
}

void SprayController::ShowSpray() {
    // Set on arrival and not at the call, so the can ignores touches during its two seconds of
    // sliding.
    const Action ready{this, [this] { activateSpray = true; }};
    Tween::Move(Owner(), visiblePoint->Position(), kSlideSeconds).OnComplete(ready);
}

void SprayController::HideSpray() {
    activateSpray = false;
    // A slide back into view that is still running would pull against the move out below.
    StopSlidingIntoView();
    StopSpraying();
    Tween::Move(Owner(), invisiblePoint->Position(), kSlideSeconds);
    // Has to follow StopSpraying, which sets the painting state. Each SetState cancels the hint
    // before it, so in the other order the painting hint would win.
    TutorialManager::Instance()->SetState(gameStage::putDown);
}

void SprayController::SetColorPaintStream(CarColor color) {
    switch (color) {
        case CarColor::Red: streamColor->sprite = redStream; break;
        case CarColor::Yellow: streamColor->sprite = yellowStream; break;
        case CarColor::Green: streamColor->sprite = greenStrem; break;
        case CarColor::Orange: streamColor->sprite = orangeStream; break;
        case CarColor::Purple: streamColor->sprite = purpleStream; break;
        // Grey has no stream, so the stream, the can and the mist all keep their former look.
        default: return;
    }
    canPaint->color = mist->color = Paints::TintOf(color);
}

void SprayController::SetMaskSpray(MaskCamera& mask) {
    spray->SetMask(&mask);
    mask.SetPointToPaint(pointToPaint);
    StopSpraying();
    // False for a mask handed over before the can has arrived, when ShowSpray will bring it in
    // anyway.
    if (activateSpray) SlideIntoView();
}

void SprayController::TouchStart(const Gesture& gesture) {
    Log::Info(fmt::format("{}   {}", gesture.picked ? gesture.picked->Name() : "", activateSpray));
    if (IsPicked(gesture) && activateSpray) StartSpraying();
}

void SprayController::TouchUp(const Gesture& gesture) {
    // Once HideSpray has cleared the flag, a release must not slide the can back into view; the
    // spraying has been stopped there already.
    if (!IsPicked(gesture) || !activateSpray) return;
    StopSpraying();
    SlideIntoView();
}

void SprayController::StartSpraying() {
    Spraying();
    PlayLooped(kHiss);
    TutorialManager::Instance()->TurnOff();
    StartFollowing();
    streamAnimator->SetBool("On", true);
}

void SprayController::StopSpraying() {
    Jov::AudioController::StopSound(kHiss);
    TutorialManager::Instance()->SetState(gameStage::painting);
    streamAnimator->SetBool("On", false);
    StopFollowing();
}

}  // namespace game::Painting
