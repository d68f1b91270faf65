/*
 * Handles a touch on a card of the tray: the director is asked whether the car needs this panel,
 * and a right card is fitted and taken out of play, while a wrong one only makes a sound.
 */
#include "game/stations/painting/body_shop/part_card.h"

#include "engine/ui/graphic.h"
#include "framework/audio/audio_controller.h"
#include "game/stations/painting/body_shop/game_manager.h"

namespace game {

void DetailsControllerInPanel::Describe(Schema& schema) {
    schema.Required("m_DetailID", m_DetailID);
    schema.Required("startPosition", startPosition, kPlace);
    schema.Required("m_PanelTransform", m_PanelTransform);
}

void DetailsControllerInPanel::OnPress() {
    // A tween still running on the card would go on moving it after it is put away below.
    Tween::KillAllOf(Owner());
    auto& director = *RapairCar::GameManager::Instance();
    if (!director.ChekDetail(m_DetailID)) {
        Log::Info("1 false");
        Jov::AudioController::PlaySound("detali no");
        return;
    }
    Log::Info("2 true");
    Jov::AudioController::PlaySound("detali");
    director.SetPartOfDetail(m_DetailID);
    Owner().Require<UiImage>().SetEnabled(false);
    Owner().SetPosition(Vec3(startPosition, 0));
    // This parent is what IsUsed tests, so it must be set before HintAtNextCard looks for a card,
    // or the hint could be hung on this one again.
    Owner().SetParent(&*m_PanelTransform);
    Owner().SetLocalScale(1);
    director.HintAtNextCard();
}

}  // namespace game
