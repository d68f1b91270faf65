#pragma once

#include "engine/render/particle_emitter.h"
#include "engine/ui/controls.h"
#include "game/core/panels/sliding_panels.h"
#include "game/core/sprite_touch_handler.h"
#include "game/stations/refuel/start_key.h"
#include "game/tutorial/holding_hand.h"

namespace game::Refill {

// The pump's control panel. While its start key is held, the fuel counts down and the money up.
class GasStationManager final : public Component {
public:
    static float PriceOf(float amount, float coefficient);
    static std::string FuelText(float amount);  // with one decimal

    // For the director's order. Leaves the price in the shared buffer for the cash checkout.
    void ShowMachine();
    void HideMachine();
    // Clears the displays, but not what has been counted.
    void Reset();
    void TurnOffMachinButtons(bool state);
    float Price() const { return price; }  // from the first press of the start key

    void Describe(Schema& schema) override;

    Event<> FillingEndEvent;

private:
    void OnFirstFrame() override;
    void InviteToPump();
    void StartButtonPress(SpriteTouchHandler& key);
    void ReleaseStartButton(SpriteTouchHandler& key);
    void ClearButtonPress(SpriteTouchHandler& key);
    void ReleaseClearButton(SpriteTouchHandler& key);
    void StartFlow();
    void StopFlow();
    void CountFuel(float left);
    void CountMoney(float sum);
    void FinishFilling();
    void TellTheHintHowLong();

    float coefficient = 1;  // the price of a unit of fuel
    float speed = 1;        // of both counts, in units a second
    Handle<UiText> fuel, money;
    Handle<Slider> slider;
    StartKey start_key_;
    Handle<PanelController> panel;
    std::vector<Handle<SpriteTouchHandler>> buttons;  // the number keys, which do nothing
    Handle<SpriteTouchHandler> StartButton, ClearButton;
    Handle<ParticleEmitter> flow_;  // at the tank, while the fuel runs
    Handle<HoldingHand> hint_;      // holds the start key as long as the fuel still to pump takes

    float quantityFuels = 0;  // still to pump
    float quantityFuelsOnStart = 0;
    int countMoney = 0;
    float price = 0;
    bool start = false;                          // the panel has been shown
    float coefficient_1 = 1, coefficient_2 = 1;  // from fuel to percent, and from percent to the slider
    Tween tween_1, tween_2;                      // the counts of fuel and money
};

}  // namespace game::Refill
