#pragma once

#include "engine/ui/ui_rect.h"
#include "game/core/station_bases.h"
#include "game/stations/painting/shop_car.h"
#include "game/stations/painting/spray_controller.h"
#include "game/tutorial/finger_swipe.h"

namespace game::Painting {

NAMED_ENUM(gameStage, choosePaint, liftUp, painting, putDown, carMoveAway);

// The hints of the paint shop and the body shop: at most one shows, after a wait.
class TutorialManager final : public TutorialManagerBase<TutorialManager, gameStage> {
public:
    void SetState(gameStage gameState) override;
    void TurnOff() override;
    // The way of the finger in the stage `painting`: from a tool to its work.
    void AimFinger(Object& tool, Vec2 work);
    void AimFinger(SprayController& can, MaskCamera& mask);  // across the paint that is left at each showing

    void Describe(Schema& schema) override;

private:
    void OnFirstFrame() override;

    void ShowAfterWait(bool& first_time, void (TutorialManager::*show)());
    void PulseWishedButton();
    void ShowPaintingFinger();
    void ShowLiftFinger();

    float rangeButtonScale = 1;
    Handle<FingerSwipe> fingerSwipe;
    Handle<Object> fingerTarget;
    Handle<Object> ghostCan;                  // carried by that finger
    Handle<Object> buttonHand;                // joins a pulse that goes unheeded
    Handle<FingerSwipe> fingerPlatformSwipe;  // none where there is no lift
    Handle<SprayController> can_;
    Handle<MaskCamera> mask_;  // none until there is something to spray
    Handle<ShopCar> car;
    Handle<UiRect> redButton, yellowButton, greenButton, orangeButton, purpleButton;
    std::map<CarColor, Handle<UiRect>> buttons;
    Handle<UiRect> currentButton;
    bool choosePaintFirstTime = false, liftUpFirstTime = false;
    bool paintingFirstTime = false, putDownFirstTime = false;
};

}  // namespace game::Painting
