/*
 * Directs a visit to the paint shop from the call of the car to its departure. The car's order
 * opens the colour panel, TakeColor sends the driver off, and the end of that walk brings on
 * ShowMask and the spraying. PaintingFinish calls the driver back, and DriverBack then counts the
 * reward and lets the car go.
 */
#include "game/stations/painting/paint_shop/game_manager.h"

#include "game/stations/painting/paint_shop/animation_manager.h"
#include "game/stations/painting/tutorial_manager.h"

namespace game::Painting {

void GameManager::Describe(Schema& schema) {
    ShopDirector::Describe(schema);
    schema.Required("platformManager", platformManager);
    schema.Required("moneyCounter", moneyCounter);
    schema.Required("controlPanel", controlPanel);
}

void GameManager::OnFirstFrame() {
    instance = this;
    Listen(AnimationManager::Instance()->DriverWalksAway, {this, &GameManager::ShowMask});
    Listen(AnimationManager::Instance()->DriverBackEvent, {this, &GameManager::DriverBack});
    ShopDirector::OnFirstFrame();
}

void GameManager::CallCar() {
    painted = false;
    c->GetCar();
    m_TypeOfGame = true;
}

void GameManager::MakeOrder() {
    Log::Info("MakeOrder");
    StartPainting();
}

// The wish is only a suggestion. ShowMask follows when the driver has walked off.
void GameManager::TakeColor(CarColor color) {
    AcceptColor(color);
    c->HideCloud();
    // ShowMask leads to PrepareCarPainting, which reads this through SelectedColor, so it is
    // stored before the driver sets off.
    selectedColor = color;
    if (AnimationManager::Instance() && c->CurrentSkeletonCar()) {
        AnimationManager::Instance()->DriverMoveAway(*c->CurrentSkeletonDriver());
    }
}

void GameManager::PaintingFinish() {
    Log::Info("PaintingFinish");
    sprayController->HideSpray();
    // Has to be set before PlatformLowestPosition is called below, which returns early while it is
    // false and would then never call the driver back.
    painted = true;
    Celebrate();
    PlatformLowestPosition();
}

void GameManager::PlatformLowestPosition() {
    Log::Info("PlatformLowestPosition");
    controlPanel->HideHelpFinger();
    if (!painted) return;
    TutorialManager::Instance()->TurnOff();
    platformManager->TurnOffPlatform();
    AnimationManager::Instance()->DriverBack(*c->CurrentSkeletonDriver());
}

void GameManager::DriverBack() {
    moneyCounter->Calculation(reward);
    c->MoveAway();
    TutorialManager::Instance()->TurnOff();
}

}  // namespace game::Painting
