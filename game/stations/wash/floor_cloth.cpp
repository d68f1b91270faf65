/*
 * Lets the child drag a sponge that erases the current dirt or foam mask. MaskCarWash announces
 * each mask as it starts, and the sponge keeps the latest one. Touching the sponge switches that
 * mask on through SetCleaning; letting go or hiding the sponge switches it off. Idle hints are
 * turned off on a touch and timed afresh on release.
 */
#include "game/stations/wash/floor_cloth.h"

#include "framework/audio/audio_controller.h"
#include "game/stations/wash/car_wash_hints.h"

namespace game {
namespace {

constexpr float kHiddenScale = 0.01f;
constexpr float kPopSeconds = 0.5f;
constexpr const char* kScrubSound = "graz";
constexpr float kAudibleStroke = 2;

}  // namespace

void FloorCloth::Describe(Schema& schema) {
    SpriteTouchHandler::Describe(schema);
    schema.Optional("suds", suds_);
    schema.Operation("DragStart", this, &FloorCloth::DragStart);
    schema.Operation("DragStop", this, &FloorCloth::DragStop);
}

// It goes on listening while it is hidden.
void FloorCloth::OnFirstFrame() {
    // The base goes first, so its own setup is done before the sponge is shrunk.
    SpriteTouchHandler::OnFirstFrame();
    Owner().SetLocalScale(kHiddenScale);
    MaskCarWash::OnMaskStart() += {this, &FloorCloth::SetCurMask};
}

void FloorCloth::ShowSponge() {
    Owner().SetActive(true);
    // A slide left over from the last release would pull the sponge away from the position set
    // next.
    StopSlidingIntoView();
    Owner().SetPosition(startPosition);
    floorclothEnabled = true;
    Tween::Scale(Owner(), 1, kPopSeconds).Eased(Ease::OutBack);
}

void FloorCloth::HideSponge() {
    // Closes the sponge to touches before it starts to shrink. TouchUp is then ignored too, so a
    // sponge still held must be released here, by SetCleaning and StopRoutines.
    floorclothEnabled = false;
    SetCleaning(false);
    Tween::Scale(Owner(), kHiddenScale, kPopSeconds).OnComplete({this, [this] { Owner().SetActive(false); }});
    StopRoutines();
}

void FloorCloth::SetCurMask(MaskCarWash& mask) {
    curMask = &mask;
    curMask->Switch(cleaning);  // the sponge can be grabbed before the dirt's mask starts
}

void FloorCloth::SetCleaning(bool held) {
    cleaning = held;
    // Before the first mask starts there is nothing to switch; the held state is kept in
    // `cleaning` and SetCurMask applies it later.
    if (curMask) curMask->Switch(held);
    if (suds_) held ? suds_->Play() : suds_->Stop();
}

void FloorCloth::TouchStart(const Gesture& touch) {
    if (!IsPicked(touch) || !floorclothEnabled) return;
    SetCleaning(true);
    PlaySpongeSound();
    StartFollowing();
    if (const auto hints = CarWash::TutorialManager::Instance()) hints->TurnOff();
}

void FloorCloth::TouchUp(const Gesture& touch) {
    if (!IsPicked(touch) || !floorclothEnabled) return;
    SetCleaning(false);
    StopRoutines();
    SlideIntoView();
    // Starts the idle wait again for the present stage, so the hint returns only if the sponge is
    // left alone.
    if (const auto hints = CarWash::TutorialManager::Instance()) hints->SetState();
}

// Arms the sound for the next stroke and notes where that stroke begins. If the sponge was
// released while the last clip played, it stays unarmed until the next touch.
void FloorCloth::PlaySpongeSound() {
    if (!cleaning) return;
    playSound = true;
    currentPosition = Owner().Position();
}

void FloorCloth::OnUpdate() {
    SpriteTouchHandler::OnUpdate();
    // Measures straight from the noted spot, not along the path: from x = 1, reaching 3 is still
    // silent and 3.1 sounds, while small rubbing within 2 units makes no noise.
    if (!cleaning || !playSound || Distance(currentPosition, Owner().Position()) <= kAudibleStroke) return;
    playSound = false;
    const float length = Jov::AudioController::PlaySound(kScrubSound);
    // Waits for the clip's own length before arming again, so strokes do not pile up sounds.
    tween = Tween::After(length, {this, &FloorCloth::PlaySpongeSound});
}

}  // namespace game
