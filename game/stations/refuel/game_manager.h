#pragma once

#include "engine/render/particle_emitter.h"
#include "game/core/fade_screen.h"
#include "game/stations/refuel/animation_manager.h"
#include "game/stations/refuel/car.h"
#include "game/stations/refuel/gas_station_manager.h"
#include "game/stations/refuel/order_cloud.h"
#include "game/stations/refuel/pistol_controller.h"
#include "game/stations/refuel/terminal.h"

namespace game::Refill {

// Directs a visit to the fuel station. It keeps no stage of its own: each step ends in an event, and
// the handlers below stand in the order in which they run.
class GameManager final : public Component, public StationInstance<GameManager> {
public:
    Car& CurrentCar() const { return *currentCar; }
    void SetCurrentCar(Handle<Car> car) { currentCar = std::move(car); }
    int QuantityFuel() const { return quantityFuel; }

    // Calls the next client, or ends the visit.
    void NewCar();
    void CarMoveAway();

    void Describe(Schema& schema) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void ListenToStation();

    void GreetClient();
    void ShowGasTank();
    void CamMoveToGaseTank();
    void CamMoveBack();

    void GetOrder(FuelType fuelType, int quantity);
    void OfferPistol();
    void ShowPistolHint();
    Object* GetCorrectPistol() const;  // none unless the pistol has the ordered colour
    void CheckPistol(PistolController& controller);
    void AcceptPistol(PistolController& controller);
    void showPistol() { pistol->SetActive(true); }
    void hidePistol() { pistol->SetActive(false); }

    void AnimationEnd(const TrackEntry& entry);
    void FillingEnd();
    void FadeScreenHandler(const std::string& fade);
    void ShowPayment();
    void OnPayOk();
    void ShowForecourt();
    void FadeScreenComplite(const std::string& fade);

    std::vector<Handle<Car>> cars;
    std::vector<Handle<Cloud>> clouds;  // one for each car
    int countQuest = 1;                 // clients still to come
    bool audioPlay = false;             // whether the first client is introduced
    Handle<Camera> mainCamera;
    Handle<Object> startCameraPoint, endCameraPoint;
    Handle<Object> pistolPanel;
    Handle<Object> pistolPanalPosition, endPosPanel;  // its heights, shown and hidden
    Handle<Object> pistol;
    Handle<PistolController> pistolController;
    Handle<Object> m_FuelTankPosition;
    Handle<FingerSwipe> m_FingerSwipe;
    Handle<ParticleEmitter> stars;
    Handle<GasStationManager> gasStationManager;
    Handle<Object> gasStation;  // the forecourt, hidden while the client pays
    Handle<Object> checkOut;
    Handle<TerminalManager> terminalManager;
    Handle<FadeScreen> fadeScreen;

    Handle<Car> currentCar;
    Handle<Cloud> currentCloud;
    Handle<PistolController> currentController;
    Tween m_FingerTutorial;  // the wait for the pistol's hint
    bool firstStart = false;
    FuelType type = FuelType::red;
    int quantityFuel = 0;
};

}  // namespace game::Refill
