#pragma once

#include "game/core/money/counter.h"
#include "game/core/panels/sliding_panels.h"
#include "game/core/station_bases.h"
#include "game/stations/workshop/car.h"
#include "game/stations/workshop/part_exchange.h"

namespace game::Workshop {

// The screen in front of the workshop, where the client arrives and leaves.
//
// It also holds an exchange of body panels, which ends the visit in place of the engine repair. To use
// it, a scene shows the trash can and calls MakeReady on the panels once the car has parked.
class CarRepairsManager final : public Component, public StationInstance<CarRepairsManager> {
public:
    static Event<>& onGameOver();  // the car sets off

    Handle<Workshop::Car> Car() const { return car; }  // none until one has been called
    int Tasks() const { return tasks; }

    void StartNewGame(int clients);
    void GetNewCar();
    void MakeOrder();
    void FixMotorButton();
    void HideFixMotorButton();
    void MotorFixed();
    void CarMoveAway();

    void newClientAudio() { StationDirector::newClientAudio(); }
    void playAudio(const std::string& name);

    void Describe(Schema& schema) override;

    Event<> GameOverEvent;  // the car is gone
    Event<bool> FixMotorButtonPressedEvent;

private:
    void OnCreate() override { instance = this; }
    void OnEnable() override;
    void OnFirstFrame() override { firstStart = true; }

    void GreetClient();
    void SendClientOff();
    void EndVisit();

    // The exchange of body panels, in body_exchange.cpp.
    void ControllerBrokenDetail(DetailsController& part);
    void OfferKits();
    void ChooseDetail(game::ChooseDetail& button);
    void ControllerNewDetail();
    void TryToFit();
    void FinishExchange();

    std::vector<Handle<Workshop::Car>> cars;
    Handle<SpriteTouchHandler> ButtonFixMotor;
    bool audioPlay = false;
    Handle<Workshop::Car> car;
    bool firstStart = false;
    int tasks = 0;
    bool visit_over_ = false;

    Handle<Trashcan> trashcan;
    float radiusTrashcan = 2;
    std::vector<Handle<KitDetails>> kits;
    Handle<PanelController> panel;
    std::vector<Handle<game::ChooseDetail>> ButtonsDetails;  // each DetailID reads "CAR-PANEL"
    Handle<NewDetailController> newDetail;
    Handle<Counter> counter;
    int reward = 0;
    Handle<KitDetails> kit;
    Handle<game::ChooseDetail> currentButtonNewDetailPanel;
    int quantityDetailsInTrashcan = 0;
    bool chooseDetail = false;  // a replacement is being dragged
    bool exchange_over_ = false;
};

}  // namespace game::Workshop
