/*
 * Runs a client's visit in front of the workshop, from arrival to departure. A randomly picked car
 * gets a motor fault and drives in; its order brings up the fix button, and pressing that raises
 * an event. MotorFixed starts the way out: a short delay, the drive off, then EndVisit, which
 * hides the car and reports the end. These steps share the current car, so GetNewCar has to pick
 * one before HideFixMotorButton or CarMoveAway runs.
 */
#include "game/stations/workshop/car_repairs_manager.h"

#include "framework/audio/audio_controller.h"
#include "game/stations/workshop/tutorial_manager.h"

namespace game::Workshop {
namespace {

constexpr float kSecondsBeforeClient = 1;
constexpr float kSecondsBeforeLeaving = 2;

}  // namespace

// As a local static, the event is created on first use and shared by all managers, so a listener
// can subscribe before any manager exists.
Event<>& CarRepairsManager::onGameOver() {
    static Event<> event;
    return event;
}

void CarRepairsManager::Describe(Schema& schema) {
    schema.Optional("cars", cars);
    schema.Required("ButtonFixMotor", ButtonFixMotor);
    schema.Optional("audioPlay", audioPlay);
    schema.Optional("trashcan", trashcan);
    schema.Optional("radiusTrashcan", radiusTrashcan, kSize);
    schema.Optional("kits", kits);
    schema.Optional("panel", panel);
    schema.Optional("ButtonsDetails", ButtonsDetails);
    schema.Optional("newDetail", newDetail);
    schema.Optional("counter", counter);
    schema.Optional("reward", reward, kCount);
    schema.Operation("playAudio", this, &CarRepairsManager::playAudio);
}

void CarRepairsManager::OnEnable() {
    Listen(ButtonFixMotor->ObjTouchUp, {this, &CarRepairsManager::FixMotorButton});
    for (const auto& client : cars) {
        Listen(client->Order, {this, &CarRepairsManager::MakeOrder});
        Listen(client->CarLeft, {this, &CarRepairsManager::CarMoveAway});
        for (const auto& part : client->BodyParts()) {
            Listen(part->TouchUpEvent, {this, &CarRepairsManager::ControllerBrokenDetail});
        }
    }
    for (const auto& button : ButtonsDetails) {
        Listen(button->ButtonPress, {this, &CarRepairsManager::ChooseDetail});
        Listen(button->TouchUpEvent, {this, &CarRepairsManager::ControllerNewDetail});
    }
}

void CarRepairsManager::StartNewGame(int clients) {
    tasks = clients;
    Tween::After(kSecondsBeforeClient, {this, &CarRepairsManager::GetNewCar}).Unscaled();
}

void CarRepairsManager::GetNewCar() {
    if (cars.empty()) return;
    car = Random::Pick(cars);
    GreetClient();
    // The fault is set before the car is called in, so the smoke is already started when it
    // arrives.
    car->SetBrokenDetails({RepairableCar::kMotor});
    car->GetCar();
}

// The station's own audio needs both audioPlay and firstStart, and clears firstStart so that later
// clients get the usual greeting.
void CarRepairsManager::GreetClient() {
    if (!audioPlay || !firstStart) return newClientAudio();
    firstStart = false;
    StationDirector::PlayAudio(Jov::Scenes::Workshop, {this, [] { Log::Info("Audio Workshop"); }});
}

void CarRepairsManager::MakeOrder() {
    ButtonFixMotor->Owner().SetActive(true);
    playAudio("n-42");
    TutorialManager::Instance()->SetState(gameState::carRepairBrokenMotorFixButton);
}

void CarRepairsManager::FixMotorButton() {
    ButtonFixMotor->Owner().SetActive(false);
    FixMotorButtonPressedEvent(true);
}

void CarRepairsManager::HideFixMotorButton() {
    ButtonFixMotor->Owner().SetActive(false);
    car->HideSmoke();
}

void CarRepairsManager::MotorFixed() {
    Tween::After(kSecondsBeforeLeaving, {this, &CarRepairsManager::SendClientOff}).Unscaled();
}

void CarRepairsManager::SendClientOff() {
    TutorialManager::Instance()->SwitchOff();
    CarMoveAway();
}

void CarRepairsManager::CarMoveAway() {
    if (visit_over_) return;  // the last drive, too, ends with CarLeft
    onGameOver()();
    car->MoveAway("Riding", {this, &CarRepairsManager::EndVisit});
}

void CarRepairsManager::EndVisit() {
    // The flag is set before the event goes out, so a repeated call returns here without raising
    // GameOverEvent again.
    if (std::exchange(visit_over_, true)) return;
    car->Owner().SetActive(false);
    GameOverEvent();
}

void CarRepairsManager::playAudio(const std::string& name) {
    Jov::AudioController::PlaySound(name);
}

}  // namespace game::Workshop
