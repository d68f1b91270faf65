/*
 * Directs a visit from the first car to the last by starting one participant and waiting for its
 * event. A car's order brings in the pistol panel, an accepted pistol sends the attendant, and the
 * end of the attendant's clip opens the pump. Filling leads through a fade to payment, and payment
 * through a second fade back to the forecourt, where the attendant's return releases the car. Its
 * departure calls NewCar again until countQuest is used up.
 */
#include "game/stations/refuel/game_manager.h"

#include "engine/physics/collider.h"
#include "engine/platform/preferences.h"
#include "framework/audio/audio_controller.h"
#include "game/core/aspect_rungs.h"
#include "game/core/money/checkout.h"
#include "game/stations/refuel/hints.h"
#include "game/stations/refuel/tank_close_up.h"
#include "game/stations/shared/sounds.h"

namespace game::Refill {
namespace {

constexpr float kOpeningGlideSeconds = 5;
constexpr float kZoomSeconds = 0.7f;
constexpr float kPanelSeconds = 1;
constexpr float kPanelShowDelay = 1.5f;
constexpr float kPanelHideDelay = 1;
constexpr float kPistolHintDelay = 3;
constexpr float kDropDistance = 3;

// The name given to Fade_Screen comes back with the fade's events and tells the handlers which of
// the two fades is running.
constexpr const char* kFadeToPayment = "CheckOut";
constexpr const char* kFadeToForecourt = "GameOver";

struct CameraSizes {
    float close, wide;
};

// The 16:10 band and screens narrower than 3:2 stand further back.
constexpr CameraSizes kNearSizes{3.5f, 5.5f};
constexpr CameraSizes kBackSizes{4.7f, 6.84f};
constexpr AspectRung<CameraSizes> kZoomRungs[] = {{1.7f, kNearSizes}, {1.6f, kBackSizes}, {1.5f, kNearSizes}};

CameraSizes SizesFor(float aspect) {
    // At 16:9, about 1.78, the first rung gives 3.5 and 5.5. At 4:3, about 1.33, no rung is
    // reached and the back sizes apply.
    const CameraSizes* sizes = RungReached<CameraSizes>(aspect, kZoomRungs);
    return sizes ? *sizes : kBackSizes;
}

}  // namespace

void GameManager::Describe(Schema& schema) {
    schema.Required("cars", cars);
    schema.Required("clouds", clouds);
    schema.Optional("countQuest", countQuest, kCount);
    schema.Optional("audioPlay", audioPlay);
    schema.Required("mainCamera", mainCamera);
    schema.Required("startCameraPoint", startCameraPoint);
    schema.Required("endCameraPoint", endCameraPoint);
    schema.Required("pistolPanel", pistolPanel);
    schema.Required("pistolPanalPosition", pistolPanalPosition);
    schema.Required("endPosPanel", endPosPanel);
    schema.Required("pistol", pistol);
    schema.Required("pistolController", pistolController);
    schema.Required("m_FuelTankPosition", m_FuelTankPosition);
    schema.Required("m_FingerSwipe", m_FingerSwipe);
    schema.Required("stars", stars);
    schema.Required("gasStationManager", gasStationManager);
    schema.Required("gasStation", gasStation);
    schema.Required("checkOut", checkOut);
    schema.Required("terminalManager", terminalManager);
    schema.Required("fadeScreen", fadeScreen);
}

void GameManager::OnCreate() {
    // One index serves both lists, so clouds needs an entry for each car; at() throws when the
    // index has none.
    const int chosen = Random::Range(0, static_cast<int>(cars.size()));
    // Chosen this early because AnimationManager asks for the car in its first frame, which runs
    // ahead of this one.
    currentCar = cars.at(chosen);
    currentCar->Owner().SetActive(true);
    currentCloud = clouds.at(chosen);
    firstStart = true;
    if (!instance) instance = this;
}

void GameManager::OnEnable() {
    Listen(TapOnCollider::OnTapTank(), {this, &GameManager::ShowGasTank});
    Listen(TapOnCollider::OnTapTank(), {this, &GameManager::CamMoveToGaseTank});
    Listen(RotationCup::onCupOpen(), {this, &GameManager::CamMoveBack});
}

void GameManager::OnFirstFrame() {
    Preferences::SetString("car", currentCar->Owner().Name());  // the road game shows this car
    // The listeners have to be in place before NewCar sets the first car going.
    ListenToStation();
    mainCamera->Owner().SetPosition(startCameraPoint->Position());
    Tween::Move(mainCamera->Owner(), endCameraPoint->Position(), kOpeningGlideSeconds);
    NewCar();
}

void GameManager::ListenToStation() {
    AnimationManager& animations = *AnimationManager::Instance();
    currentCar->OrderEvent += {this, &GameManager::GetOrder};
    pistolController->TouchUpEvent += {this, &GameManager::CheckPistol};
    animations.CurrentAnimationEnd += {this, &GameManager::AnimationEnd};
    gasStationManager->FillingEndEvent += {this, &GameManager::FillingEnd};
    fadeScreen->ScreenIsBlack += {this, &GameManager::FadeScreenHandler};
    fadeScreen->FadeComplite += {this, &GameManager::FadeScreenComplite};
    CheckOutController::OnPayOk += {this, &GameManager::OnPayOk};
    terminalManager->FinishedEvent += {this, &GameManager::OnPayOk};
    animations.WorkerFinishJob += {this, &GameManager::CarMoveAway};
    currentCar->CarLeft += {this, &GameManager::NewCar};
}

// A car drives in.

void GameManager::NewCar() {
    // Checked before the count goes down: with countQuest 2 two cars drive in, and the third call
    // ends the visit. At 0 from the start no car comes.
    if (countQuest == 0) {
        Log::Info("Game Over");
        StationDirector::FinishVisit(Jov::Scenes::Road);
        return;
    }
    GreetClient();
    currentCar->GetCar();
    --countQuest;
}

void GameManager::GreetClient() {
    // With audioPlay off the first client is greeted like the later ones.
    if (audioPlay && firstStart) {
        firstStart = false;
        StationDirector::PlayAudio(Jov::Scenes::Refill, {this, [] { Log::Info("Audio Refill"); }});
    } else {
        StationDirector::newClientAudio();
    }
}

// The child taps the flap and twists the cap off.

void GameManager::ShowGasTank() {
    Log::Info("SHOWTANK");
}

void GameManager::CamMoveToGaseTank() {
    Tween::Zoom(*mainCamera, SizesFor(mainCamera->Aspect()).close, kZoomSeconds);
}

// Runs on the same event as Car::MakeOrder; its 0.7 seconds are over before the panel sets off at
// 1.5.
void GameManager::CamMoveBack() {
    Tween::Zoom(*mainCamera, SizesFor(mainCamera->Aspect()).wide, kZoomSeconds);
}

// The child brings the pistol to the tank.

void GameManager::GetOrder(FuelType fuelType, int quantity) {
    type = fuelType;
    quantityFuel = quantity;
    // The pistol is offered 2.5 seconds after the order: 1.5 of waiting and 1 of moving.
    Tween::MoveY(*pistolPanel, pistolPanalPosition->Position().y, kPanelSeconds)
        .Delay(kPanelShowDelay)
        .OnComplete({this, &GameManager::OfferPistol});
}

void GameManager::OfferPistol() {
    Jov::AudioController::Play({"n-27", "n-28"}).Start();
    pistolController->Owner().Require<Collider>().SetEnabled(true);
    pistolController->SetWorking(true);
    // Unscaled, so a changed game speed doesn't shift the hint. The tween is kept so that
    // AcceptPistol can cancel it.
    m_FingerTutorial = Tween::After(kPistolHintDelay, {this, &GameManager::ShowPistolHint}).Unscaled();
    TutorialManager::Instance()->SetState(gameState::makeOrder);
    showPistol();
}

void GameManager::ShowPistolHint() {
    Object* correct = GetCorrectPistol();
    if (!correct) return;
    m_FingerSwipe->SetTarget(m_FuelTankPosition);
    m_FingerSwipe->SetStartPosition(correct);
    m_FingerSwipe->On();
}

Object* GameManager::GetCorrectPistol() const {
    // There is one controller to look at; if its colour is not the ordered one, the result is null
    // and no finger shows.
    return pistolController->type == type ? &pistolController->Owner() : nullptr;
}

void GameManager::CheckPistol(PistolController& controller) {
    // A drop less than 3 units from the tank counts; at exactly 3 the pistol goes back and the
    // tutorial state is set again.
    if (Distance(controller.Owner().Position(), currentCar->Tank->Position()) < kDropDistance) {
        AcceptPistol(controller);
    } else {
        controller.TurnPistolBack();
        TutorialManager::Instance()->SetState(gameState::makeOrder);
    }
}

// Any colour will do.
void GameManager::AcceptPistol(PistolController& controller) {
    // Both steps are needed: the hint may still be waiting or may already be showing.
    m_FingerTutorial.Kill();
    m_FingerSwipe->Off();
    controller.SetWorking(false);
    currentController = &controller;
    PlayStarsSound();
    stars->Play();
    controller.TurnPistolBack();
    // Passes the colour of the dropped pistol, not of the order, so the attendant fetches what was
    // chosen.
    AnimationManager::Instance()->WorkerMakeJob(controller.type);
    hidePistol();
    Tween::MoveY(*pistolPanel, endPosPanel->Position().y, kPanelSeconds)
        .Delay(kPanelHideDelay)
        .OnComplete({&controller, &PistolController::TurnPistolBack});
}

// The attendant reaches the car, and the child works the pump.

void GameManager::AnimationEnd(const TrackEntry& entry) {
    // Clips of the car and driver arrive here too.
    if (entry.Name() != AnimationManager::kPistolIntoTank) return;
    gasStationManager->ShowMachine();
    TutorialManager::Instance()->SetState(gameState::fillingMachine);
}

void GameManager::FillingEnd() {
    fadeScreen->Fade_Screen(kFadeToPayment);
}

// The child pays, between two fades.

void GameManager::FadeScreenHandler(const std::string& fade) {
    // The screen is black at this moment, so the swap goes unseen.
    if (fade == kFadeToPayment) ShowPayment();
    if (fade == kFadeToForecourt) ShowForecourt();
}

void GameManager::ShowPayment() {
    gasStation->SetActive(false);
    if (GameSettings::TaskForRefill() == "terminal") {
        // The cast drops a fraction: 12.9 becomes 12.
        terminalManager->StartGame(static_cast<int>(gasStationManager->Price()));
    } else {
        checkOut->SetActive(true);
    }
}

void GameManager::OnPayOk() {
    fadeScreen->Fade_Screen(kFadeToForecourt);
}

void GameManager::ShowForecourt() {
    gasStation->SetActive(true);
    // Both ways of paying are hidden, whichever was used.
    checkOut->SetActive(false);
    terminalManager->HideTerminal();
}

// The attendant hangs the pistol up, and the car leaves.

void GameManager::FadeScreenComplite(const std::string& fade) {
    // Waits for the whole fade, so the attendant sets off when the forecourt can be seen.
    if (fade == kFadeToForecourt) AnimationManager::Instance()->WorkerMoveBack();
}

void GameManager::CarMoveAway() {
    // Reached as the attendant leaves the pump; the car moves after the driver's cheer.
    currentCar->MoveAway();
}

}  // namespace game::Refill
