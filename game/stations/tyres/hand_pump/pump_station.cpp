/*
 * Runs the visits of three clients whose tyre is pumped up by hand. When a car raises Order,
 * GameManager shows the markers and switches the pump on; when the pump is in place, the gauge
 * slides into view and FlatTyre shows the hose. Gauge steps then go to Fill, which draws the tyre
 * fuller and at the last stage switches the pump off and fires pumped_. WheelPumped counts the
 * reward and sends the car away, and CarLeft leads to Init, which brings the next client or ends
 * the visit.
 */
#include "game/stations/tyres/hand_pump/pump_station.h"

#include "framework/audio/audio_controller.h"
#include "game/stations/tyres/hand_pump/pump_hints.h"
#include "game/stations/tyres/wiring.h"

namespace game::TireService {
namespace {

using namespace tyres;
using Jov::AudioController;

constexpr int kLaterClients = 2;
constexpr float kGaugeSeconds = 1;
constexpr float kSecondsUntilReset = 3;  // the next car must take longer than this to arrive

constexpr int kTyreTrack = 1;  // over the car's own driving
constexpr std::array kFillStages{"PumpUpBackWheelFailed1", "PumpUpBackWheelFailed2", "PumpUpBackWheelFailed3",
                                 "PumpUpBackWheel3"};

[[noreturn]] void NotImplemented() {
    throw std::logic_error("The method or operation is not implemented.");
}

}  // namespace

void GameManager::Describe(Schema& schema) {
    StationDirector::Describe(schema);
    schema.Required("pump", pump);
    schema.Required("counter", counter);
    schema.Required("manometer", manometer);
    schema.Required("visiblePointManometer", visiblePointManometer);
    schema.Required("invisiblePointManometer", invisiblePointManometer);
    schema.Required("frontWheelPumpPosition", frontWheelPumpPosition);
    schema.Required("backWheelPumpPosition", backWheelPumpPosition);
    schema.Required("congratulation", congratulation);
    schema.Required("wellDone", wellDone);
    schema.Operation("WheelPumped", this, &GameManager::WheelPumped);
}

void GameManager::OnCreate() {
    if (!instance) instance = this;
}

void GameManager::OnEnable() {
    Listen(car->Order, {this, &GameManager::Order});
    Listen(car->CarLeft, {this, &GameManager::Init});
    Listen(pump->PumpOnPosition, {this, &GameManager::PumpOnPosition});
}

void GameManager::OnFirstFrame() {
    audioPlay ? PlayAudio(Jov::Scenes::TireService, nullptr) : newClientAudio();
    car->GetCar();
    countQuest = kLaterClients;
}

void GameManager::Order() {
    AudioController::PlaySound("n-33");
    TutorialManager::Instance()->SetState(gameState::movementPump);
    pump->SetPumpPositionToPumping(frontWheelPumpPosition);
    pump->SetPumpPositionToPumping(backWheelPumpPosition);  // the last one is the target
    pump->SetOn(true);
}

void GameManager::PumpOnPosition() {
    AudioController::PlaySound("n-32");
    TutorialManager::Instance()->SetState(gameState::pumpWheel);
    Tween::Move(*manometer, visiblePointManometer->Position(), kGaugeSeconds);
}

void GameManager::WheelPumped() {
    Tween::Move(*manometer, invisiblePointManometer->Position(), kGaugeSeconds);
    counter->Calculation(reward);
    car->MoveAway();
    congratulation->Play();
    wellDone->Play();
    // Reset switches the pump off. After the next car's Order it would undo SetOn(true), and the
    // pump would ignore that client's touches.
    Later(kSecondsUntilReset, {pump.Get(), &Pump::Reset});
}

void GameManager::Init() {
    // Counts the cars still to come: at 2 and 1 another is called, and the third departure finds 0
    // and leaves.
    if (countQuest == 0) return BackHangar();
    newClientAudio();
    car->GetCar();
    --countQuest;
}

void GameManager::CarMoveAway() {
    NotImplemented();
}

void GameManager::MakeOrder() {
    NotImplemented();
}

void GameManager::ControllerHandler(SpriteTouchHandler&) {
    NotImplemented();
}

void FlatTyre::Describe(Schema& schema) {
    schema.Required("car", car_);
    schema.Required("pump", pump_);
    schema.Required("hose", hose_);
    schema.Required("skins", skins_);
    schema.Required("pumped", pumped_);
}

void FlatTyre::OnFirstFrame() {
    car_->CarLeft += {this, &FlatTyre::DressNextClient};
    pump_->PumpOnPosition += {this, &FlatTyre::ConnectHose};
    pump_->Manometer().LimitEvent += {this, &FlatTyre::Fill};
    // No car has left yet, so the first client is dressed here.
    DressNextClient();
}

void FlatTyre::DressNextClient() {
    // With three skins, clients 0, 1, 2 and 3 wear skins 0, 1, 2 and 0.
    car_->CarAnimation().SetSkin(skins_.at(clients_++ % skins_.size()));
    car_->CarAnimation().SetAnimation(kTyreTrack, "FlatBackWheel", false);
    car_->GetDriver().AssignRandomDriver();
    car_->SadDriverInCar();
}

void FlatTyre::Fill(int percent) {
    const int last_stage = std::ssize(kFillStages) - 1;
    // Integer division holds each stage until its third is complete: 30 percent gives 90 / 100 =
    // 0, 40 gives 1, 70 gives 2 and 100 gives 3. The percent can overshoot: a gauge step of 99
    // ends at 198, which would give 5 without the min.
    const int stage = std::min(percent * last_stage / 100, last_stage);
    car_->CarAnimation().SetAnimation(kTyreTrack, kFillStages[stage], false);
    if (stage < last_stage) return;
    // Strokes after the car has gone would count for the next client.
    pump_->SetOn(false);
    hose_->SetActive(false);
    car_->HappyDriverInCar();
    pumped_();
}

}  // namespace game::TireService
