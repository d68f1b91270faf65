#pragma once

#include <queue>

#include "game/core/fade_screen.h"
#include "game/core/station_bases.h"
#include "game/stations/tyres/bolts/screw_manager.h"
#include "game/stations/tyres/car.h"
#include "game/stations/tyres/compressor.h"
#include "game/stations/tyres/jack.h"

namespace game::TireService_2 {

// The tyre shop's director. One car a visit: its right wheels, then its left ones, then the road.
// The work in the wheel's close-up is in close_up.cpp.
class GameManager final : public GameManagerBase<GameManager> {
public:
    static Event<bool>& onJectDirection();  // true: the jack is about to lift
    static Event<int>& onCarRedy();         // Car::kShowDisk or kHideDisk

    void Init() override {}
    void MakeOrder() override;
    void ControllerHandler(SpriteTouchHandler& tool) override;
    void CarMoveAway() override;

    Car& CurrentCar() const { return *currentCar; }
    int CountForBrench() const { return countForBrench; }  // how often the wrench has been placed
    // The outline on which the tray's tool is awaited, if it is.
    Handle<Object> AwaitedAt() const { return awaits_tool_ ? currentHelpImageTransform : nullptr; }
    const std::string& CurrentTool() const { return currentTool; }
    bool IsLifting() const { return liftCar; }

    void Describe(Schema& schema) override;

private:
    // A task is a wheel and its damage, as in rightSide_frontWheel_Wheel_2_Bolts. These are its words.
    enum TaskWord { kSide, kWheel, kDamage, kMissingBolts };

    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;
    void ListenToTheShop();

    void createQueue();
    void NewTask();
    void StartNextTask();
    Handle<Object> ShowTask(const std::string& task);
    void SpeakPrompt();
    void TurnCompressorToTheWheel();
    void ShowInstruments(int kind);
    void PanelShowed();
    void PlaceJack(SpriteTouchHandler& tool);
    void PlaceCompressor(SpriteTouchHandler& tool);
    void FinishedPumping();
    void jackLiftedCar();
    void jackPutDownCar();
    void StopJack();

    void FadeHandler(const std::string& message);
    void ShowOtherSide();
    void SendOff();
    void NextLvL();
    void ShowBannerSoon();
    void SparkleAt(const Object& spot);

    void EnterCloseUp();
    void LeaveCloseUp();
    void TellCarSoon(int kind);
    void ResetCountBrench() { countForBrench = 0; }
    void ShowWrench();
    void ScreweBolt(const std::string& state, Object& bolt);
    void ChangedWheel_1();  // the bolts are out
    void ChangedWheel_2();  // the old wheel is off
    void ChangedWheel_3();  // the new wheel is on
    void LockPanelBolts(bool locked);
    void ScrewdriverFinishedWorking(const std::string& state);

    std::vector<Handle<Car>> cars;  // all inactive
    Handle<Camera> mainCamera, changeWheelCamera;
    Handle<PointerRayCaster> raycaster;
    Handle<FadeScreen> fadeScreen;
    Handle<SpriteRenderer> backGround;
    SpriteRef backGround_1, backGround_2;
    Handle<HelpImageManager> helpImageManager;
    Handle<Panel> toolsPanel;
    Handle<Jack> jack;
    Handle<Compressor> compressor;
    Handle<ControlPanel> jackControlPanel, compressorControlPanel;
    std::array<Handle<Object>, 2> instruments, panels;  // the jack's, then the compressor's
    Handle<ScrewManager> screwManager;
    std::vector<Handle<SpriteTouchHandler>> boltsOnPanel;
    Handle<Object> wrench;
    Handle<Worker> worker, worker_2;
    Handle<ParticleEmitter> sparkles;  // for each finished piece of work; may be none

    int curCar = 0;
    Handle<Car> currentCar;
    std::queue<std::string> damagesQueue;
    std::string currentDamage;
    std::vector<std::string> infoCurrentDamage;
    std::string currentTool;
    Handle<Object> currentHelpImageTransform;
    bool awaits_tool_ = false;  // from the tray's arrival until the tool is placed
    bool liftCar = false;       // from the placing of the jack until the car is up
    int countForBrench = 0;
};

}  // namespace game::TireService_2
