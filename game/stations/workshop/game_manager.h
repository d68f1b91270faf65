#pragma once

#include "game/stations/workshop/broken_motor_manager.h"
#include "game/stations/workshop/car_repairs_manager.h"

namespace game::Workshop {

// The director. It shows one of four screens, each the parent of its manager's object:
// the car, the engine bay, perhaps a puzzle and the engine bay again, and the car once more.
class GameManager final : public Component {
public:
    // Each darkens the picture and then shows its screen.
    void BrokenMotor(bool newCar);
    void Cogwheel();
    void Piping();
    void CarRepair();

    void GameOverCogwheel() { BrokenMotor(false); }
    void GameOverPiping() { BrokenMotor(false); }
    void BrokenMotorOver() { BrokenMotor(false); }
    void GameOverBrokenMotor();
    void GameOverCarRepair();

    void AnimWorker();

    void Describe(Schema& schema) override;

private:
    void OnEnable() override;
    void OnFirstFrame() override;

    void FadeBlackScreen(float alpha);
    void RemoveBlackScreen();
    void SwitchTo(const Component& manager, Action enter);
    void ShowOnly(const Component& manager);

    void StartVisit();
    void EnterEngineBay(bool newCar);
    void EnterCogwheels();
    void EnterWires();
    void ReturnToCar();
    void HidePuzzles();

    Handle<CarRepairsManager> carRepairsManager;
    Handle<CogwheelManager> cogwheelManager;
    Handle<PipingManager> pipingManager;
    Handle<BrokenMotorManager> brokenMotorManager;
    Handle<SpriteRenderer> blackScreen;
    Handle<Skeleton> worker;

    Color colorBlackScreenAlpha;
    Tween seq;
};

}  // namespace game::Workshop
