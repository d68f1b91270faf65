/*
 * Turns taps into a static event, a scene switch or a revealed button. The first polls the pointer
 * every frame, the second answers a press, and the third counts the touch-up events of two
 * sprites.
 */
#include "game/core/tap_handlers.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "framework/scenes/scene_loader.h"

namespace game {
namespace {

constexpr float kCombinationSeconds = 2;

}  // namespace

Event<>& TapOnCollider::OnTapTank() {
    // Built on first use and shared by all instances, so a listener can join before any of them
    // exists.
    static Event<> event;
    return event;
}

void TapOnCollider::OnUpdate() {
    if (!Input::PointerPressed()) return;
    const Collider* collider = Physics::ColliderAt(Gestures::ToWorld(Input::PointerPosition()));
    hit = collider ? &collider->Owner() : nullptr;
    if (hit && hit->GetInParents<Tank>()) OnTapTank()();
}

void SceneLoaderHandler::OnPress() {
    Jov::SceneLoader::SwitchToScene(scene);
}

void SecretButton::Describe(Schema& schema) {
    schema.Required("handler_1", handler_1);
    schema.Required("handler_2", handler_2);
    schema.Required("nextButton", nextButton);
    schema.Required("Count_1", Count_1, kCount);
    schema.Required("Count_2", Count_2, kCount);
}

void SecretButton::OnEnable() {
    Listen(handler_1->ObjTouchUp, {this, &SecretButton::CountFirst});
    Listen(handler_2->ObjTouchUp, {this, &SecretButton::CountSecond});
}

void SecretButton::Count(int& taps) {
    ++taps;
    // The tap that brings a count to 1 opens the window, and later taps do not extend it. The
    // counts must match exactly: with 2 wanted, a third tap spoils the attempt until the reset.
    if (!tween && (count_1 == 1 || count_2 == 1)) {
        tween = Tween::After(kCombinationSeconds, {this, [this] { count_1 = count_2 = 0; }}).Unscaled();
    }
    if (count_1 == Count_1 && count_2 == Count_2) nextButton->Owner().SetActive(true);
}

}  // namespace game
