/*
 * Paints a texture with a spray can that the player holds. ActiveSpray arms the can with a colour
 * and a texture; a touch then starts the stream's animation, whose calls reach SprayHelper and,
 * through its event, set painting, and OnUpdate drives the texture while that flag holds. When the
 * texture reports that it is done, the can disarms itself and passes the news on. PaintingOver or
 * HideSpray must then stop the stream, since a disarmed can ignores the release of the finger.
 */
#include "game/stations/tuning/spray_tuning.h"

#include "framework/audio/audio_controller.h"
#include "game/core/game_settings.h"
#include "game/stations/shared/sounds.h"
#include "game/stations/tuning/level_creator.h"

namespace game {

void SprayHelper::Describe(Schema& schema) {
    schema.Operation("StartPainting", this, &SprayHelper::StartPainting);
    schema.Operation("StopPainting", this, &SprayHelper::StopPainting);
}

}  // namespace game

namespace game::Tuning {
namespace {

constexpr const char* kHiss = "Spraying";
constexpr const char* kStreamFlag = "On";
constexpr float kLightTurnDegrees = 359;
constexpr float kLightTurnSeconds = 10;
constexpr float kFlightSeconds = 2;
constexpr float kShrinkSeconds = 0.5f;

}  // namespace

void SprayTuning::Describe(Schema& schema) {
    schema.Required("handler", handler);
    schema.Required("streamAnimator", streamAnimator);
    schema.Required("streamColor", streamColor);
    schema.Required("sprayColor", sprayColor);
    schema.Required("sprayHelper", sprayHelper);
    schema.Optional("startPosition", startPosition);
    schema.Required("lightObj", lightObj);
    schema.Operation("HideSpray", this, &SprayTuning::HideSpray);
}

void SprayTuning::OnEnable() {
    Listen(handler->ObjTouchStart, {this, &SprayTuning::OnTouched});
    Listen(handler->ObjTouchUp, {this, &SprayTuning::OnReleased});
    Listen(sprayHelper->StatePaintingEvent, {this, &SprayTuning::OnStreamChanged});
}

void SprayTuning::ActiveSpray(CarColor color, PaintingTexture& texture) {
    activateSpray = true;
    pause = false;
    sprayColor->color = streamColor->color = GameSettings::GetColorDict().at(ColorName(color));
    texture.StartPainting();
    texture.PaintingOverEvent += {this, &SprayTuning::OnTexturePainted};
    currentPaintingTexture = &texture;

    lightObj->SetActive(true);
    // The spin loops for ever and is kept, so a later ActiveSpray shows the light again without
    // adding a second spin.
    if (!tweenLight)
        tweenLight =
            Tween::Spin(*lightObj, kLightTurnDegrees, kLightTurnSeconds).Linear().Loops(Tween::kForever);
}

void SprayTuning::Pause() {
    // An empty optional also compares unequal to false, so a can that was never activated returns
    // here.
    if (pause != false) return;
    activateSpray = false;
    pause = true;
}

void SprayTuning::Resume() {
    if (pause == true) activateSpray = true;
}

void SprayTuning::OnTouched(SpriteTouchHandler&) {
    if (!activateSpray) return;
    PlayLooped(kHiss);
    // A flight begun by HideSpray would otherwise go on moving the can against the finger.
    tween.Kill();
    handler->SwitchDrag(true);
    streamAnimator->SetBool(kStreamFlag, true);
    if (!std::exchange(firstUsing, false)) return;
    lightObj->SetActive(false);
    FirstUsing();
}

void SprayTuning::OnReleased(SpriteTouchHandler&) {
    if (activateSpray) StopSpraying();
}

void SprayTuning::StopSpraying() {
    Jov::AudioController::StopSound(kHiss);
    streamAnimator->SetBool(kStreamFlag, false);
    handler->SwitchDrag(false);
}

void SprayTuning::OnUpdate() {
    if (painting && currentPaintingTexture) currentPaintingTexture->MouseDragExtarnal();
}

void SprayTuning::OnTexturePainted(PaintingTexture& texture) {
    // Cleared before the event, so a listener that arms the can for the next texture finds it
    // still armed afterwards.
    activateSpray = false;
    PaintingOverEvent(texture);
    texture.PaintingOverEvent -= {this, &SprayTuning::OnTexturePainted};
}

void SprayTuning::PaintingOver() {
    // Without clearing painting here, OnUpdate would go on driving the texture until the stream's
    // animation reported its stop.
    activateSpray = painting = false;
    lightObj->SetActive(false);
    HideSpray_2();
}

void SprayTuning::HideSpray() {
    StopSpraying();
    // startPosition may lie at another depth; landing keeps x and y and puts z back to 0.
    const auto land = [this] { Owner().SetPosition(Vec3(Vec2(Owner().Position()), 0)); };
    tween = Tween::Move(Owner(), startPosition->Position(), kFlightSeconds).OnComplete({this, land});
}

// The job ends with the finger down, and that finger's release no longer counts.
void SprayTuning::HideSpray_2() {
    StopSpraying();
    tween = Tween::Scale(Owner(), 0.0f, kShrinkSeconds);
}

}  // namespace game::Tuning
