#pragma once

#include "game/core/money/counter.h"
#include "game/core/station_bases.h"
#include "game/stations/tyres/hand_pump/pump.h"

// The older tyre station, where three clients in turn get a wheel pumped up by hand. No door leads to it.
namespace game::TireService {

class Car final : public CarBase {};

class GameManager final : public GameManagerBase<GameManager> {
public:
    void Init() override;
    // This station uses none of these three; they throw.
    void CarMoveAway() override;
    void MakeOrder() override;
    void ControllerHandler(SpriteTouchHandler& obj) override;

    void Describe(Schema& schema) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;

    void Order();
    void PumpOnPosition();
    void WheelPumped();  // only the scene calls it

    Handle<Pump> pump;
    Handle<Counter> counter;
    Handle<Object> manometer, visiblePointManometer, invisiblePointManometer;
    Handle<Object> frontWheelPumpPosition, backWheelPumpPosition;
    Handle<ParticleEmitter> congratulation, wellDone;
};

// Ties the gauge to the car's back tyre: flat on arrival, fuller with every stroke, and done at 100 percent.
class FlatTyre final : public Component {
public:
    void Describe(Schema& schema) override;

private:
    void OnFirstFrame() override;

    void DressNextClient();
    void ConnectHose() { hose_->SetActive(true); }
    void Fill(int percent);

    Handle<CarBase> car_;
    Handle<Pump> pump_;
    Handle<Object> hose_;
    std::vector<std::string> skins_;  // of one model, worn in turn
    std::size_t clients_ = 0;
    Event<> pumped_;
};

}  // namespace game::TireService
