/*
 * Moves the jack's two parts while a crank button is held, and shows the progress on a slider. A
 * press sets up or down, OnUpdate moves the parts frame by frame, and the button's release or the
 * end of the travel stops both the motion and the sound. onJectDirection must be raised before a
 * lift or a descent, since it sets the slider's range and sign.
 */
#include "game/stations/tyres/jack.h"

#include "framework/audio/audio_controller.h"
#include "game/stations/shared/sounds.h"
#include "game/stations/tyres/game_manager.h"

namespace game {
namespace {

constexpr const char* kCrankSound = "donkpat";
constexpr Vec3 kTravel1{0, 1.47f, 0}, kTravel2{0, 2.21f, 0};
// Raising ends where element_2 does, at 1 + 2.21 = 3.21. For lowering the height is negated, so
// the slider's amount still grows as the part sinks.
constexpr Vec2 kRaisingRange{1.177f, 3.21f}, kLoweringRange{-3.21f, -1.21f};
constexpr int kOrderUnderTheCar = -1;

}  // namespace

void Jack::Describe(Schema& schema) {
    schema.Required("element_1", element_1);
    schema.Required("element_2", element_2);
    schema.Required("controlPanel", controlPanel);
    schema.Required("speed", speed, kUnitsASecond);
    schema.Required("handler", handler);
    schema.Required("indicatorJack", indicatorJack);
    schema.Operation("SetOrderInLayer", this, &Jack::SetOrderInLayer);
}

void Jack::OnEnable() {
    Listen(TireService_2::GameManager::onJectDirection(), {this, &Jack::ChechSliderDirection});
    Listen(controlPanel->ButtonPress, {this, &Jack::PickUp});
    Listen(controlPanel->ButtonPress, {this, &Jack::PutDown});
    Listen(controlPanel->ButtonUp, {this, &Jack::Cancel});
}

void Jack::OnFirstFrame() {
    startPositionElement1 = element_1->LocalPosition();
    startPositionElement2 = element_2->LocalPosition();
    targetElement1 = startPositionElement1 + kTravel1;
    targetElement2 = startPositionElement2 + kTravel2;
    ren = &Owner().Require<SpriteRenderer>();
}

void Jack::Switch(bool on) {
    indicatorJack->Owner().SetActive(on);
    if (on) {
        SetOrderInLayer(kOrderUnderTheCar);
        controlPanel->ActivateControlPanel();
    } else {
        controlPanel->TurnOffAndHideControlPanel();
    }
}

// A press reaches PickUp and PutDown alike, and the button's name decides which one acts.
void Jack::PickUp(const std::string& button) {
    if (button == "up") Crank(true);
}

void Jack::PutDown(const std::string& button) {
    if (button == "down") Crank(false);
}

void Jack::Crank(bool upwards) {
    PlayLooped(kCrankSound);
    up = upwards;
    down = !upwards;
}

void Jack::Cancel() {
    Jov::AudioController::StopSound(kCrankSound);
    up = down = false;
}

void Jack::ChechSliderDirection(bool raising) {
    const Vec2 range = raising ? kRaisingRange : kLoweringRange;
    indicatorJack->SetRange(range.x, range.y);
    indicatorJack->SetAmount(range.x);
    // Tells which way the work goes, not whether the jack is up.
    isJackUp = raising;
}

void Jack::OnUpdate() {
    if (up) MoveParts(targetElement1, targetElement2, Top);
    if (down) MoveParts(startPositionElement1, startPositionElement2, Bottom);
}

void Jack::MoveParts(Vec3 target_1, Vec3 target_2, const Event<>& arrived) {
    const Vec3 at_1 = element_1->LocalPosition(), at_2 = element_2->LocalPosition();
    // Both parts move at the same speed, so at 1 unit a second the first is there after 1.47
    // seconds and waits for the second, at 2.21, before the event fires.
    if (at_1 == target_1 && at_2 == target_2) {
        arrived();
        return Cancel();
    }
    indicatorJack->SetAmount(isJackUp ? at_2.y : -at_2.y);
    element_1->SetLocalPosition(MoveTowards(at_1, target_1, speed * Time::Delta()));
    element_2->SetLocalPosition(MoveTowards(at_2, target_2, speed * Time::Delta()));
}

}  // namespace game
