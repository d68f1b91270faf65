#include "game/stations/wash/foam_gun.h"

#include "engine/animation/tween.h"
#include "framework/audio/audio_controller.h"
#include "game/stations/shared/sounds.h"

namespace game {
namespace {

using Jov::AudioController;

constexpr float kGunSpeaksAfter = 0.5f;
constexpr float kGunRisesAfter = 2;
constexpr float kGunRiseSeconds = 0.5f;
constexpr float kGunVolume = 0.4f;

}  // namespace

Event<>& Pistol::onShowFinger() {
    static Event<> event;
    return event;
}

Event<>& Pistol::onHideFinger() {
    static Event<> event;
    return event;
}

void Pistol::OnEnable() {
    Listen(Gestures::TouchDown(), {this, &Pistol::Ontap});
    Listen(Gestures::Drag(), {this, &Pistol::OnDrag});
}

// Routines, so that a gun that is put away early neither sounds nor is hinted at.
void Pistol::OnFirstFrame() {
    StartRoutine(Introduce());
    StartRoutine(OfferHint());
}

Routine Pistol::Introduce() {
    co_await Wait::RealSeconds(kGunSpeaksAfter);
    PlayLooped(kLoop, kGunVolume);
    AudioController::PlayVoice("n-40");
    co_await Wait::RealSeconds(kGunRisesAfter - kGunSpeaksAfter);
    Tween::MoveY(Owner(), 0, kGunRiseSeconds);
}

// Once the gun has risen: a hand that pressed on its way up would show a stroke where it no longer is.
Routine Pistol::OfferHint() {
    co_await Wait::Seconds(kGunRisesAfter + kGunRiseSeconds);
    onShowFinger()();
    isFirstTup = true;
}

void Pistol::Ontap(const Gesture& touch) {
    Owner().SetPosition(touch.WorldPosition());
    if (std::exchange(isFirstTup, false)) onHideFinger()();
}

void Pistol::OnDrag(const Gesture& touch) {
    if (touch.picked == &Owner()) Ontap(touch);
}

}  // namespace game
