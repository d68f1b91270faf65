/*
 * Carries the course that the mini-games share: the car's ID selects a panel, released cards go to
 * the handler, and the end hides the panel and reports the game's name.
 */
#include "game/stations/tuning/mini_game_base.h"

#include "game/stations/shared/sounds.h"

namespace game::Tuning {

void MiniGameBase::Describe(Schema& schema) {
    schema.Required("gamePanels", gamePanels);
}

void MiniGameBase::OnCreate() {
    // If two panels have the same ID, the later one stays.
    for (const auto& panel : gamePanels) dictPanels[panel->ID()] = panel;
}

void MiniGameBase::StartGame(Car& client, LevelCreator& visit, bool swipe) {
    car = &client;
    level = &visit;
    if (!dictPanels.contains(car->ID())) return;
    playing_ = true;
    currentGamePanel = dictPanels.at(car->ID());
    // The handler is virtual, so a derived game's own version receives the card.
    Listen(currentGamePanel->ItemUp, {this, &MiniGameBase::ControllerHandler});
    currentGamePanel->ShowPanel(swipe ? GamePanel::Mode::swipe : GamePanel::Mode::touch);
}

void MiniGameBase::ControllerHandler(PanelItem& item) {
    item.TurnBack();
}

void MiniGameBase::GameOver() {
    // Cleared before the event, so NextMove is already empty when the listeners run. The derived
    // game must have set gameName by now.
    playing_ = false;
    currentGamePanel->HidePanel();
    GameOverEvent(gameName);
}

void MiniGameBase::Mistake() {
    PlayMistakeSound();
}

std::optional<Move> MiniGameBase::MoveOfCard(const std::function<bool(const PanelItem&)>& matches,
                                             const Object* target) const {
    for (const auto& item : currentGamePanel->Items()) {
        Object& card = item->Owner();
        if (!card.IsActive() || !matches(*item)) continue;
        return target ? Move::Drag(card, *target) : Move::Tap(card);
    }
    return std::nullopt;
}

}  // namespace game::Tuning
