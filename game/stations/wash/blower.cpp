/*
 * Slides the blower in, waits for a tap, blows, slides it out and loads the road. A tap and the
 * end of the waiting time both lead to ActiveFlow, where _isActive lets only the first one
 * through. From there a timer starts HideFrow, which lets the exit, the horn and the completion
 * event overlap. Left alone at normal speed, it arrives after 1 second, starts at 7, begins to
 * leave at 9 and switches scene at 13.
 */
#include "game/stations/wash/blower.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "framework/audio/audio_controller.h"
#include "framework/core/coroutine_handler.h"
#include "framework/scenes/scene_loader.h"
#include "game/core/station_bases.h"
#include "game/stations/wash/wash_controller.h"

namespace game {
namespace {

using Jov::AudioController;
using Jov::StreamGroup;
using Jov::DelayedCallHandler::DelayedCall;

constexpr float kBlowerX = 8;
constexpr float kOffScreenX = 20;
constexpr float kBlowerInSeconds = 1;
constexpr float kBlowerPatience = 6;
constexpr float kBlowSeconds = 2;
constexpr float kBlowerOutSeconds = 4;
constexpr float kHornAfter = 1;
constexpr float kCheerAfterHorn = 0.5f;

}  // namespace

// Made on the first call and shared by all instances, so a listener can subscribe before any
// blower exists. The other two events work the same way.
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
    // A tap does not cancel this timer. It still runs out, and ActiveFlow ignores the late call.
    DelayedCall({this, &Flow::ActiveFlow}, kBlowerPatience);
}

void Flow::OnPointerClick(const PointerEvent&) {
    if (_isActive) return;
    // Raised for a tap only, not when the wait runs out, and before ActiveFlow, so listeners still
    // see HasStarted() as false.
    onFinish()();
    ActiveFlow();
}

void Flow::ActiveFlow() {
    // Sets the flag and tests its old value in one step; it is not cleared again, so this object
    // blows once.
    if (std::exchange(_isActive, true)) return;
    Owner().Require<Animator>().PlayDefault();
    _wind->Play();
    WashController::instance->StopRain();
    AudioController::PlaySound("acceleratio_test", StreamGroup::FX, 0.8f);
    DelayedCall({this, [this] { StartRoutine(HideFrow()); }}, kBlowSeconds);
}

Routine Flow::HideFrow() {
    Tween::MoveLocalX(Owner(), kOffScreenX, kBlowerOutSeconds).OnComplete({this, &Flow::GoToTheRoad});
    StationDirector::TaskIsComplete();  // the visit counts now; the road comes when the blower is gone
    _wind->Stop();
    co_await Wait::RealSeconds(kHornAfter);
    AudioController::PlaySound("horn_double");
    co_await Wait::RealSeconds(kCheerAfterHorn);
    // Comes 1.5 seconds into a 4-second exit. Keep the two waits together shorter than
    // kBlowerOutSeconds, or the road is requested before this event is raised.
    OnWashComplite()();
}

void Flow::GoToTheRoad() {
    Jov::SceneLoader::SwitchToScene(Jov::Scenes::Road);
}

}  // namespace game
