/*
 * Runs the truck wash's four tools, from the gun to the blower, with events, tweens and delayed
 * calls. OnAllBubbleActive brings in the roller, OnAllWaterActive ends its stage and brings in the
 * brush, and MoveAndStart brings in the blower, whose departure leads to the road scene. Static
 * events tell listeners when to show or hide a hint. Subscriptions made in OnEnable are taken back
 * in OnDisable, and flags that are read and cleared or set in one step keep repeated touches and
 * late timers from acting twice.
 */
#include "game/stations/wash/truck_wash_tools.h"

#include "framework/audio/audio_controller.h"
#include "framework/core/coroutine_handler.h"
#include "framework/scenes/scene_loader.h"
#include "game/core/game_settings.h"
#include "game/stations/wash/wash_controller.h"

namespace game {
namespace {

using Jov::AudioController;
using Jov::StreamGroup;
using Jov::DelayedCallHandler::DelayedCall;

constexpr float kGunSpeaksAfter = 0.5f;
constexpr float kGunRisesAfter = 2;
constexpr float kGunRiseSeconds = 0.5f;
constexpr float kGunVolume = 0.4f;

constexpr float kFieldEdge = 6.7f;  // the roller and the brush are dragged within this x, either way
// Slightly less than kFieldEdge, so that a piece put back here counts as inside the field.
constexpr float kRestX = 6.6f;
constexpr float kBrushGripLeft = -6.8f;
constexpr float kOffScreenX = 20;
constexpr float kSlideSeconds = 2;
constexpr float kRollerReadyAfter = 1.55f;
constexpr float kRollerVolume = 0.7f;
constexpr float kBrushSpinsUpAfter = 1.6f;

constexpr float kBlowerX = 8;
constexpr float kBlowerInSeconds = 1;
constexpr float kBlowerPatience = 6;
constexpr float kBlowSeconds = 2;
constexpr float kBlowerOutSeconds = 4;
constexpr float kHornAfter = 1;
constexpr float kCheerAfterHorn = 0.5f;

void PlayLoop(const char* name, float volume, StreamGroup group = StreamGroup::FX) {
    AudioController::PlaySound(name, group, volume, true);
}

}  // namespace

// The gun.

Event<>& Pistol::onShowFinger() {
    // Created on the first call and shared by all callers, so listeners can subscribe whatever the
    // order in which files are initialised.
    static Event<> event;
    return event;
}

Event<>& Pistol::onHideFinger() {
    static Event<> event;
    return event;
}

void Pistol::OnEnable() {
    Gestures::TouchDown() += {this, &Pistol::Ontap};
    Gestures::Drag() += {this, &Pistol::OnDrag};
}

// The events are static and outlive the gun, so a subscription left behind would go on calling it
// after it is disabled.
void Pistol::OnDisable() {
    Gestures::TouchDown() -= {this, &Pistol::Ontap};
    Gestures::Drag() -= {this, &Pistol::OnDrag};
}

// Routines, so that a gun that is put away early neither sounds nor is hinted at.
void Pistol::OnFirstFrame() {
    StartRoutine(Introduce());
    StartRoutine(OfferHint());
}

Routine Pistol::Introduce() {
    co_await Wait::RealSeconds(kGunSpeaksAfter);
    PlayLoop(kLoop, kGunVolume);
    AudioController::PlayVoice("n-40");
    // Subtracts the time already waited: 0.5 and then 1.5 seconds, so the rise starts 2 seconds in
    // and ends at 2.5.
    co_await Wait::RealSeconds(kGunRisesAfter - kGunSpeaksAfter);
    Tween::MoveY(Owner(), 0, kGunRiseSeconds);
}

Routine Pistol::OfferHint() {
    co_await Wait::Seconds(kGunRisesAfter);
    onShowFinger()();
    // Armed along with the hint; a touch before this moves the gun but raises no onHideFinger.
    isFirstTup = true;
}

void Pistol::Ontap(const Gesture& touch) {
    Owner().SetPosition(touch.WorldPosition());
    // Reads and clears the flag in one step, so of all the touches and drags after the hint only
    // the first one hides it.
    if (std::exchange(isFirstTup, false)) onHideFinger()();
}

void Pistol::OnDrag(const Gesture& touch) {
    // Any touch-down moves the gun, but a drag has to have picked it.
    if (touch.picked == &Owner()) Ontap(touch);
}

// The rail.

void RailBrush::OnEnable() {
    Gestures::Drag() += {this, &RailBrush::OnDrag};
}

void RailBrush::OnDisable() {
    Gestures::Drag() -= {this, &RailBrush::OnDrag};
}

void RailBrush::OnFirstFrame() {
    _sprite = &Owner().Require<SpriteRenderer>();
    StartRoutine(BrushAnimation());
}

Routine RailBrush::BrushAnimation() {
    // Has no end of its own; each wait hands control back to the game, 0.05 seconds for the roller
    // and 0.03 for the brush.
    for (;;) {
        _sprite->flip_x = !_sprite->flip_x;
        co_await Wait::Seconds(flip_seconds_);
    }
}

void RailBrush::OnUpdate() {
    const float x = Owner().Position().x;
    _canDrag = std::abs(x) <= kFieldEdge;
    // Keeps the sign of x, so the piece returns to the side on which it left. Pieces not in play
    // are left alone, which lets them slide in and out from beyond the edge.
    if (!_canDrag && isOut) SetX(std::copysign(kRestX, x));
}

void RailBrush::SetX(float x) {
    Owner().SetPosition(Vec2(x, Owner().Position().y));
}

void RailBrush::Leave() {
    // Comes first, since the hold in OnUpdate would otherwise stop the slide at the field's edge.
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
    RailBrush::OnEnable();
    WashController::OnAllBubbleActive() += {this, &WashCloth::StartStage};
    WashController::OnAllWaterActive() += {this, &WashCloth::EndStage};
}

void WashCloth::OnDisable() {
    // Each override must call the base, which owns the drag subscription; skipping it here would
    // leave that one in place.
    RailBrush::OnDisable();
    WashController::OnAllBubbleActive() -= {this, &WashCloth::StartStage};
    WashController::OnAllWaterActive() -= {this, &WashCloth::EndStage};
}

void WashCloth::OnFirstFrame() {
    // The base fetches the sprite and starts the flipping.
    RailBrush::OnFirstFrame();
    anim = &Owner().Require<Animator>();
}

void WashCloth::StartStage() {
    anim->Play("BushOut");
    AudioController::PlaySound("03_X-ray_On", StreamGroup::FX, kRollerVolume);
    // The handle is kept so that EndStage can still call off BeginPlay, with its hint, voice and
    // loops, during these 1.55 seconds.
    arrival_ = DelayedCall({this, &WashCloth::BeginPlay}, kRollerReadyAfter);
}

void WashCloth::BeginPlay() {
    onShowFinger()();
    // isOut starts the hold inside the field now that the roller has arrived. firstTup is set
    // again because an earlier drag may have cleared it.
    isOut = firstTup = true;
    PlayLoop(kLoop, kRollerVolume);
    AudioController::PlayVoice("n-41");
    PlayLoop(kSudsLoop, 1, StreamGroup::VOICE);
}

void WashCloth::OnDrag(const Gesture& touch) {
    if (touch.picked != &Owner() || isFinished) return;
    if (_canDrag) SetX(touch.WorldPosition().x);
    // Reached even when _canDrag is false, so grabbing the roller is enough to end the hint.
    if (std::exchange(firstTup, false)) onHideFinger()();
}

void WashCloth::EndStage() {
    isOut = false;
    arrival_.Stop();  // a quick child is done before the loops have begun
}

// The brush.

void BrushFinal::OnEnable() {
    RailBrush::OnEnable();
    WashController::OnAllWaterActive() += {this, &BrushFinal::StartStage};
}

void BrushFinal::OnDisable() {
    RailBrush::OnDisable();
    WashController::OnAllWaterActive() -= {this, &BrushFinal::StartStage};
}

void BrushFinal::StartStage() {
    Tween::MoveX(Owner(), -kRestX, kSlideSeconds).OnComplete({this, &BrushFinal::BeginPlay});
    // Timed against the slide of 2 seconds: the start sound comes at 1.6 and the loop at 2, on
    // arrival.
    Jov::DelayedCallHandler::Invoke({this, &BrushFinal::SpinUp}, kBrushSpinsUpAfter);
}

void BrushFinal::SpinUp() {
    AudioController::PlaySound("carWash_2_start", StreamGroup::FX, kVolume);
}

void BrushFinal::BeginPlay() {
    // Set on arrival and not before, so that OnUpdate leaves the slide alone.
    isOut = true;
    PlayLoop(kLoop, kVolume);
}

void BrushFinal::OnDrag(const Gesture& touch) {
    const float x = Owner().Position().x;
    // The brush's present x decides, with a limit of -6.8 on the left and 6.7 on the right. The
    // finger's x is not limited here; OnUpdate corrects an overshoot.
    if (touch.picked == &Owner() && x >= kBrushGripLeft && x <= kFieldEdge) SetX(touch.WorldPosition().x);
}

// The blower.

Event<>& Flow::OnWashComplite() {
    static Event<> event;
    return event;
}

Event<>& Flow::onRedy() {
    static Event<> event;
    return event;
}

Event<>& Flow::onFinish() {
    static Event<> event;
    return event;
}

void Flow::Describe(Schema& schema) {
    schema.Required("_wind", _wind);
}

void Flow::MoveAndStart() {
    Tween::MoveLocalX(Owner(), kBlowerX, kBlowerInSeconds).OnComplete({this, &Flow::AwaitTap});
}

void Flow::AwaitTap() {
    if (_isActive) return;  // tapped on its way in
    onRedy()();
    // A tap does not cancel this call. If the child taps after 2 seconds, it still arrives at 6
    // and ActiveFlow returns at once.
    DelayedCall({this, &Flow::ActiveFlow}, kBlowerPatience);
}

void Flow::OnPointerClick(const PointerEvent&) {
    // Further taps must not raise onFinish again.
    if (_isActive) return;
    onFinish()();
    ActiveFlow();
}

void Flow::ActiveFlow() {
    // A tap and the timer both lead here; the first to come sets the flag and the other leaves.
    if (std::exchange(_isActive, true)) return;
    Owner().Require<Animator>().PlayDefault();
    _wind->Play();
    WashController::instance->StopRain();
    AudioController::PlaySound("acceleratio_test", StreamGroup::FX, 0.8f);
    // The lambda is needed because HideFrow is a routine and has to be started through
    // StartRoutine.
    DelayedCall({this, [this] { StartRoutine(HideFrow()); }}, kBlowSeconds);
}

// The slide out and the waits run side by side. The horn sounds after 1 second and OnWashComplite
// follows at 1.5, which leaves its listeners about 2.5 seconds before the slide ends at 4 and the
// scene changes.
Routine Flow::HideFrow() {
    Tween::MoveLocalX(Owner(), kOffScreenX, kBlowerOutSeconds).OnComplete({this, &Flow::GoToTheRoad});
    GameSettings::TaskIsComplete();
    _wind->Stop();
    co_await Wait::RealSeconds(kHornAfter);
    AudioController::PlaySound("horn_double");
    co_await Wait::RealSeconds(kCheerAfterHorn);
    OnWashComplite()();
}

void Flow::GoToTheRoad() {
    Jov::SceneLoader::SwitchToScene(Jov::Scenes::Road, -1);
}

}  // namespace game
