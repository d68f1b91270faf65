/*
 * Runs the roller and the brush, which a drag moves along x while their y stays as it is.
 * OnAllBubbleActive brings in the roller; OnAllWaterActive ends its stage and brings in the brush.
 * The shared base flips the sprite and, while isOut is set, puts a piece that has left the field
 * back at its edge. BeginPlay sets that flag when a piece has arrived, and EndStage or Leave
 * clears it.
 */
#include "game/stations/wash/rail_brushes.h"

#include "engine/animation/tween.h"
#include "framework/audio/audio_controller.h"
#include "framework/core/coroutine_handler.h"
#include "game/stations/shared/sounds.h"
#include "game/stations/wash/wash_controller.h"

namespace game {
namespace {

using Jov::AudioController;
using Jov::StreamGroup;
using Jov::DelayedCallHandler::DelayedCall;

constexpr float kFieldEdge = 6.7f;  // the roller and the brush are dragged within this x, either way
constexpr float kRestX = 6.6f;
constexpr float kBrushGripLeft = -6.8f;
constexpr float kOffScreenX = 20;
constexpr float kSlideSeconds = 2;
constexpr float kRollerReadyAfter = 1.55f;
constexpr float kRollerVolume = 0.7f;
constexpr float kBrushSpinsUpAfter = 1.6f;

}  // namespace

// The rail.

void RailBrush::OnEnable() {
    Listen(Gestures::Drag(), {this, &RailBrush::OnDrag});
}

void RailBrush::OnFirstFrame() {
    _sprite = &Owner().Require<SpriteRenderer>();
    StartRoutine(BrushAnimation());
}

Routine RailBrush::BrushAnimation() {
    for (;;) {
        // The mirrored picture passes for spinning: at the roller's 0.05 seconds it flips about 20
        // times a second.
        _sprite->flip_x = !_sprite->flip_x;
        co_await Wait::Seconds(flip_seconds_);
    }
}

void RailBrush::OnUpdate() {
    const float x = Owner().Position().x;
    _canDrag = std::abs(x) <= kFieldEdge;
    // The rest position lies just inside the edge, so the piece can be dragged again after the
    // next update. In play at x = 7.1 it is put at 6.6, and at -7.1 it is put at -6.6.
    if (!_canDrag && isOut) SetX(std::copysign(kRestX, x));
}

void RailBrush::SetX(float x) {
    Owner().SetPosition(Vec2(x, Owner().Position().y));
}

void RailBrush::Leave() {
    // Must be cleared before the slide, or OnUpdate would pull the piece back to 6.6 as soon as it
    // passed 6.7.
    isOut = false;
    Tween::MoveX(Owner(), kOffScreenX, kSlideSeconds).OnComplete({this, &RailBrush::Hide});
}

// The roller.

Event<>& WashCloth::onShowFinger() {
    static Event<> event;
    return event;
}

Event<>& WashCloth::onHideFinger() {
    static Event<> event;
    return event;
}

void WashCloth::OnEnable() {
    // The base subscribes to the drags, so without this call the roller would not hear them.
    RailBrush::OnEnable();
    Listen(WashController::OnAllBubbleActive(), {this, &WashCloth::StartStage});
    Listen(WashController::OnAllWaterActive(), {this, &WashCloth::EndStage});
}

void WashCloth::OnFirstFrame() {
    RailBrush::OnFirstFrame();
    anim = &Owner().Require<Animator>();
}

void WashCloth::StartStage() {
    anim->Play("BushOut");
    AudioController::PlaySound("03_X-ray_On", StreamGroup::FX, kRollerVolume);
    arrival_ = DelayedCall({this, &WashCloth::BeginPlay}, kRollerReadyAfter);
}

void WashCloth::BeginPlay() {
    onShowFinger()();
    // A drag during the arrival may have used up firstTup already, so it is armed again along with
    // the hint.
    isOut = firstTup = true;
    PlayLooped(kLoop, kRollerVolume);
    AudioController::PlayVoice("n-41");
    PlayLooped(kSudsLoop, 1, StreamGroup::VOICE);
}

void WashCloth::OnDrag(const Gesture& touch) {
    if (touch.picked != &Owner() || isFinished) return;
    // _canDrag dates from the latest update, so a drag can still carry the roller past the edge;
    // the next update brings it back if it is in play.
    if (_canDrag) SetX(touch.WorldPosition().x);
    if (std::exchange(firstTup, false)) onHideFinger()();
}

void WashCloth::EndStage() {
    isOut = false;
    arrival_.Stop();  // a quick child is done before the loops have begun
}

// The brush.

void BrushFinal::OnEnable() {
    RailBrush::OnEnable();
    Listen(WashController::OnAllWaterActive(), {this, &BrushFinal::StartStage});
}

void BrushFinal::StartStage() {
    Tween::MoveX(Owner(), -kRestX, kSlideSeconds).OnComplete({this, &BrushFinal::BeginPlay});
    // The spin-up sounds at 1.6 seconds, 0.4 before the slide ends and BeginPlay starts the loop.
    Jov::DelayedCallHandler::Invoke({this, &BrushFinal::SpinUp}, kBrushSpinsUpAfter);
}

void BrushFinal::SpinUp() {
    AudioController::PlaySound("carWash_2_start", StreamGroup::FX, kVolume);
}

void BrushFinal::BeginPlay() {
    isOut = true;
    PlayLooped(kLoop, kVolume);
}

void BrushFinal::OnDrag(const Gesture& touch) {
    const float x = Owner().Position().x;
    // Tests where the brush is, not where the finger wants it. The left limit is a little wider
    // than the field's, so a brush at -6.75 can still be gripped.
    if (touch.picked == &Owner() && x >= kBrushGripLeft && x <= kFieldEdge) SetX(touch.WorldPosition().x);
}

}  // namespace game
