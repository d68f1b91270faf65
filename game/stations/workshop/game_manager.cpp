/*
 * Leads a visit from screen to screen by listening to the managers' events and answering with a
 * fade to black, a change of the active screen and an entry step. The fades share blackScreen and
 * the tween seq, and the entry steps wait for that tween to complete. A finished puzzle leads back
 * to the engine bay, a finished engine back to the car, and the finished car ends the visit.
 */
#include "game/stations/workshop/game_manager.h"

#include "framework/audio/audio_controller.h"
#include "game/stations/workshop/tutorial_manager.h"

namespace game::Workshop {
namespace {

constexpr float kFadeSeconds = 1;
constexpr int kClients = 1;
constexpr std::array kPartsAfterPuzzle{"filter1", "filter2", "water1", "water2"};

}  // namespace

void GameManager::Describe(Schema& schema) {
    schema.Required("carRepairsManager", carRepairsManager);
    schema.Required("cogwheelManager", cogwheelManager);
    schema.Required("pipingManager", pipingManager);
    schema.Required("brokenMotorManager", brokenMotorManager);
    schema.Required("blackScreen", blackScreen);
    schema.Required("worker", worker);
    schema.Operation("BrokenMotorOver", this, &GameManager::BrokenMotorOver);
}

void GameManager::OnEnable() {
    Listen(CarRepairsManager::onGameOver(), {this, &GameManager::AnimWorker});
    Listen(carRepairsManager->GameOverEvent, {this, &GameManager::GameOverCarRepair});
    Listen(carRepairsManager->FixMotorButtonPressedEvent, {this, &GameManager::BrokenMotor});
    Listen(cogwheelManager->GameOverEvent, {this, &GameManager::GameOverCogwheel});
    Listen(pipingManager->GameOverEvent, {this, &GameManager::GameOverPiping});
    Listen(brokenMotorManager->GameOverEvent, {this, &GameManager::GameOverBrokenMotor});
    Listen(brokenMotorManager->CogwheelGame, {this, &GameManager::Cogwheel});
    Listen(brokenMotorManager->PipingGame, {this, &GameManager::Piping});
}

void GameManager::OnFirstFrame() {
    blackScreen->Owner().SetActive(true);
    // Kept transparent for RemoveBlackScreen, so that a later fade to black starts from clear.
    colorBlackScreenAlpha = blackScreen->color.WithAlpha(0);
    FadeBlackScreen(0);
    seq.OnComplete({this, &GameManager::StartVisit});
}

void GameManager::StartVisit() {
    carRepairsManager->StartNewGame(kClients);
}

void GameManager::BrokenMotor(bool newCar) {
    // The hood is handed over before the fade begins, and there must be a current car by now,
    // since the result is dereferenced.
    const Car& car = *carRepairsManager->Car();
    brokenMotorManager->SetColorHood(car.BrokenHoodColorSprite(), car.HoodAnimator());
    SwitchTo(*brokenMotorManager, {this, [this, newCar] { EnterEngineBay(newCar); }});
}

void GameManager::EnterEngineBay(bool newCar) {
    if (newCar) {
        brokenMotorManager->StartGame();
    } else {
        // Coming back from a puzzle, the bay gets one of the four filter and water parts at
        // random; the motor and the battery are not in that list.
        brokenMotorManager->Reset(Random::Pick(kPartsAfterPuzzle));
    }
    HidePuzzles();
}

void GameManager::Cogwheel() {
    SwitchTo(*cogwheelManager, {this, &GameManager::EnterCogwheels});
}

void GameManager::EnterCogwheels() {
    cogwheelManager->ShowCurrentLevel();
    TutorialManager::Instance()->SetState(gameState::cogwheel);
    pipingManager->HideCurrentLevel();
    Jov::AudioController::PlaySound("n-43");
}

void GameManager::Piping() {
    SwitchTo(*pipingManager, {this, &GameManager::EnterWires});
}

void GameManager::EnterWires() {
    cogwheelManager->HideCurrentLevel();
    pipingManager->ShowCurrentLevel();
    TutorialManager::Instance()->SetState(gameState::piping);
    Jov::AudioController::PlaySound("n-44");
}

void GameManager::GameOverBrokenMotor() {
    // This only starts the fade, so MotorFixed runs at once, about a second before the car's
    // screen appears.
    CarRepair();
    carRepairsManager->MotorFixed();
}

void GameManager::CarRepair() {
    SwitchTo(*carRepairsManager, {this, &GameManager::ReturnToCar});
}

void GameManager::ReturnToCar() {
    carRepairsManager->HideFixMotorButton();
    HidePuzzles();
}

void GameManager::AnimWorker() {
    worker->flip_x = true;
    worker->SetAnimation(0, "People/HandWaveShort", true);
}

void GameManager::GameOverCarRepair() {
    StationDirector::FinishVisit(Jov::Scenes::Hangar);
}

void GameManager::HidePuzzles() {
    cogwheelManager->HideCurrentLevel();
    pipingManager->HideCurrentLevel();
}

void GameManager::SwitchTo(const Component& manager, Action enter) {
    FadeBlackScreen(1);
    // Both steps are added after RemoveBlackScreen, which FadeBlackScreen has already registered,
    // and the screen is switched on ahead of its entry step. The manager is captured by reference,
    // so it must outlive the fade.
    seq.OnComplete({this, [this, &manager] { ShowOnly(manager); }}).OnComplete(std::move(enter));
}

void GameManager::ShowOnly(const Component& manager) {
    const Component* const managers[]{&*carRepairsManager, &*brokenMotorManager, &*cogwheelManager,
                                      &*pipingManager};
    // Identity decides: the given manager's screen comes on and the other three go off in the same
    // pass.
    for (const Component* other : managers) other->Owner().Parent()->SetActive(other == &manager);
}

void GameManager::FadeBlackScreen(float alpha) {
    // RemoveBlackScreen switched the renderer off after the previous fade.
    blackScreen->SetEnabled(true);
    seq = Tween::Fade(*blackScreen, alpha, kFadeSeconds).OnComplete({this, &GameManager::RemoveBlackScreen});
}

void GameManager::RemoveBlackScreen() {
    blackScreen->SetEnabled(false);
    blackScreen->color = colorBlackScreenAlpha;
}

}  // namespace game::Workshop
