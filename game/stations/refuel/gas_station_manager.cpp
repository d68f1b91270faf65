/*
 * Runs one filling at the pump. ShowMachine takes the order from the director, stores its price
 * and slides the panel in, and the keys are freed once it has arrived. Holding the start key runs
 * two counts, fuel down and money up, from the values kept in quantityFuels and countMoney, so
 * letting go pauses the filling and a new press resumes it. When the fuel reaches zero, the
 * machine locks, slides away and raises FillingEndEvent.
 */
#include "game/stations/refuel/gas_station_manager.h"

#include "framework/audio/audio_controller.h"
#include "framework/core/buffer_manager.h"
#include "game/core/money/checkout.h"
#include "game/stations/refuel/game_manager.h"
#include "game/stations/shared/sounds.h"

namespace game::Refill {
namespace {

constexpr const char* kFuelFlows = "benzin";
constexpr float kPressedScale = 0.9f;
constexpr float kKeySeconds = 0.2f;
// A child who holds as long as the hand has filled the tank, with a little to spare.
constexpr float kHintHoldsLonger = 0.5f;
constexpr Range kLitresASecond{0.5, 1000};  // of both counts: a tank and its price within a minute

}  // namespace

// A fixed 1 goes on top, so an amount of 0 still costs 1.
float GasStationManager::PriceOf(float amount, float coefficient) {
    // Rounded before the addition: fused with it, 10 x 0.7 + 1 would fall short of 8.
    const volatile float cost = amount * coefficient;
    return cost + 1;
}

// 2.25 becomes 22.5, rounds to 23 and is shown as 2.3.
std::string GasStationManager::FuelText(float amount) {
    return fmt::format("{:.1f}", std::round(amount * 10) / 10);  // halves go up
}

void GasStationManager::Describe(Schema& schema) {
    schema.Required("coefficient", coefficient);
    schema.Required("speed", speed, kLitresASecond);
    schema.Required("fuel", fuel);
    schema.Required("money", money);
    schema.Required("slider", slider);
    start_key_.Describe(schema);
    schema.Required("panel", panel);
    schema.Optional("buttons", buttons);
    schema.Required("StartButton", StartButton);
    schema.Required("ClearButton", ClearButton);
    schema.Required("flow", flow_);
    schema.Optional("hint", hint_);
}

void GasStationManager::OnFirstFrame() {
    TurnOffMachinButtons(true);
    StartButton->ObjTouchStart += {this, &GasStationManager::StartButtonPress};
    StartButton->ObjTouchUp += {this, &GasStationManager::ReleaseStartButton};
    ClearButton->ObjTouchStart += {this, &GasStationManager::ClearButtonPress};
    ClearButton->ObjTouchUp += {this, &GasStationManager::ReleaseClearButton};
}

// True locks the keys and false frees them.
void GasStationManager::TurnOffMachinButtons(bool state) {
    for (const auto& key : buttons) key->TurnOff(state);
    StartButton->TurnOff(state);
    ClearButton->TurnOff(state);
}

void GasStationManager::ShowMachine() {
    const int ordered = GameManager::Instance()->QuantityFuel();
    quantityFuels = quantityFuelsOnStart = static_cast<float>(ordered);
    // The cast drops the fraction: 15 at a coefficient of 0.5 costs 8.5 and is stored as 8.
    Jov::BufferManager::SetVar(Vars::FuelCost, static_cast<int>(PriceOf(quantityFuels, coefficient)));
    fuel->text = std::to_string(ordered);
    start_key_.ShowReady();
    start = true;
    coefficient_1 = quantityFuels / 100;
    coefficient_2 = 0.01f;
    TellTheHintHowLong();
    panel->ShowPanel({this, &GasStationManager::InviteToPump});
}

// Depends on what is left, so it is worked out again after each release: 30 units at speed 10 give
// 3 + 0.5 seconds.
void GasStationManager::TellTheHintHowLong() {
    if (hint_) hint_->HoldFor(quantityFuels / speed + kHintHoldsLonger);
}

void GasStationManager::InviteToPump() {
    TurnOffMachinButtons(false);
    Jov::AudioController::PlaySound("n-30");
}

void GasStationManager::StartButtonPress(SpriteTouchHandler& key) {
    Jov::AudioController::PlaySound("ButtonPress");
    StartFlow();
    // This ends the tweens on the key, so it has to come before the press is animated.
    start_key_.StopPulse();
    Tween::Scale(key.Owner(), kPressedScale, kKeySeconds);
    if (!start) return;

    // The count starts from what is left, and it alone decides when the filling ends: the money
    // has no completion handler.
    tween_1 = Tween::Number(quantityFuels, 0, speed, {this, &GasStationManager::CountFuel})
                  .SpeedBased()
                  .OnComplete({this, &GasStationManager::FinishFilling});
    // Taken from the whole order, not from what is left, so the money climbs towards the same sum
    // after each release.
    price = PriceOf(quantityFuelsOnStart, coefficient);
    tween_2 =
        Tween::Number(static_cast<float>(countMoney), price, speed, {this, &GasStationManager::CountMoney})
            .SpeedBased();
}

void GasStationManager::ReleaseStartButton(SpriteTouchHandler& key) {
    tween_1.Kill();
    tween_2.Kill();
    Tween::Scale(key.Owner(), 1, kKeySeconds);
    StopFlow();
    TellTheHintHowLong();
}

void GasStationManager::StartFlow() {
    PlayLooped(kFuelFlows);
    flow_->Play();
}

void GasStationManager::StopFlow() {
    Jov::AudioController::StopSound(kFuelFlows);
    flow_->Stop();
}

void GasStationManager::CountFuel(float left) {
    quantityFuels = left;
    fuel->text = FuelText(left);
    // For an order of 40, coefficient_1 is 0.4. With 10 left, 10 / 0.4 is 25 percent, times 0.01
    // is 0.25, and the slider stands at 0.75.
    slider->SetAmount(1 - left / coefficient_1 * coefficient_2);
}

void GasStationManager::CountMoney(float sum) {
    countMoney = static_cast<int>(sum);
    money->text = std::to_string(countMoney);
}

void GasStationManager::FinishFilling() {
    Log::Info("Filling End");
    start_key_.StopPulse();
    PlayStarsSound();
    HideMachine();
    StopFlow();
    // Raised last, so that listeners find the keys locked and the flow stopped.
    FillingEndEvent();
}

void GasStationManager::HideMachine() {
    TurnOffMachinButtons(true);
    panel->HidePanel();
}

void GasStationManager::ClearButtonPress(SpriteTouchHandler& key) {
    Tween::Scale(key.Owner(), kPressedScale, kKeySeconds);
    Jov::AudioController::PlaySound("ButtonPress");
    Reset();
}

void GasStationManager::ReleaseClearButton(SpriteTouchHandler& key) {
    Tween::Scale(key.Owner(), 1, kKeySeconds);
}

// CountFuel and CountMoney write over the zeros once the start key is held again.
void GasStationManager::Reset() {
    start_key_.ShowIdle();
    fuel->text = money->text = "0";
}

}  // namespace game::Refill
