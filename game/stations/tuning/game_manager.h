#pragma once

#include "game/core/station_bases.h"
#include "game/stations/tuning/card_games.h"
#include "game/stations/tuning/painting_manager.h"

namespace game::Tuning {

// The mechanic who takes the order.
class Worker final : public Component {
public:
    void Okay();
    void Move(int scaleX, const Object& pos, float speed);  // `speed` is the duration

    void Describe(Schema& schema) override;

private:
    Handle<Skeleton> skeletonAnimationWorker;
};

// A label for a scene object; no code reads it.
class DetailsManager final : public Component {};

// Directs a visit: one client wishes for a design, four mini-games build it, and the car leaves in style.
class GameManager final : public GameManagerBase<GameManager> {
public:
    void Init() override;
    void MakeOrder() override;
    void CarMoveAway() override { GameOver(); }  // the car has left
    void ControllerHandler(SpriteTouchHandler&) override {}
    void HideBaner();

    const LevelCreator& Level() const { return *level; }
    Car& CurrentCar() const { return *currentCar; }

    void Describe(Schema& schema) override;

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;

    // The steps of a visit, in order.
    static std::unique_ptr<LevelCreator> LevelCreate(bool sameColor, int count);
    void ChooseCar();
    void ChooseExample();
    void DriveIn();
    void DriveToParking();
    void Park();
    void LeaveCar();
    void ShowTask();
    void ClearStage();
    void StartDetails();
    void GameOverMiniGame(const std::string& nameMiniGame);
    void MoveDriver();
    void StartSticker();
    void DriverHappy();
    void Dance();
    void ReturnToCar();
    void StartGameOver();
    void DriveOff();
    void GameOver();
    void Leave();

    std::array<MiniGameBase*, 4> MiniGames() const;
    void After(float seconds, void (GameManager::*step)());
    void Walk(Vec3 to, const char* animation, Action on_arrival);
    void MoveCamera(const Object& posCamera);
    void RestoreMusic();

    Handle<WheelsManager> wheelsManager;
    Handle<PaintingManager> paintingManager;
    Handle<TuningManager> tuningManager;
    Handle<AerographyManager> aerographyManager;
    std::vector<Handle<ExampleManager>> exampleManagers;
    std::vector<Handle<Car>> cars;
    Handle<Object> startCameraFollowPosition;           // the drive-in's first leg ends here
    Handle<Object> posCamera4x3, posCameraGraphity4x3;  // the views for the details and the sticker
    Handle<Camera> camera;
    Handle<Object> driverPositionOutOffScreen, driverPositionHappy, posDriverWorker;
    Handle<Worker> worker;
    Handle<Object> left_border;  // where the screen's left edge stops in the finale

    std::unique_ptr<LevelCreator> level;
    Handle<Car> currentCar;
    Handle<ExampleManager> exampleManager;
    Handle<Driver> driver;
    Vec3 driverInCarPosition{0};
    bool isCameraMove = false;  // allows a wide screen's one move
    bool finale_music_ = false;
};

}  // namespace game::Tuning
