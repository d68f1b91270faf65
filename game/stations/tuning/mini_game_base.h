#pragma once

#include "game/core/panels/game_panel.h"
#include "game/stations/shared/guide.h"
#include "game/stations/tuning/car.h"

namespace game::Tuning {

// One job on the car: it shows the model's tray of cards, judges each released card, and reports its end
// by name. It runs once.
class MiniGameBase : public Component {
public:
    virtual void ControllerHandler(PanelItem& item);  // a card was released
    // With `swipe` the cards are dragged, otherwise tapped.
    virtual void StartGame(Car& car, LevelCreator& level, bool swipe);
    virtual void GameOver();
    virtual void Mistake();

    bool IsPlaying() const { return playing_; }
    // What would bring the car nearer to the client's wish; none unless the game is being played.
    std::optional<Move> NextMove() const { return playing_ ? Suggest() : std::nullopt; }

    void Describe(Schema& schema) override;

    Event<const std::string&> GameOverEvent;
    Event<Vec2> Improved;  // where the car has just got something new

protected:
    void OnCreate() override;

    virtual std::optional<Move> Suggest() const = 0;
    // The first unused card that `matches`, dragged to `target`; without one, tapped.
    std::optional<Move> MoveOfCard(const std::function<bool(const PanelItem&)>& matches,
                                   const Object* target) const;

    Handle<GamePanel> currentGamePanel;
    std::string gameName;
    Handle<Car> car;
    Handle<LevelCreator> level;

private:
    std::vector<Handle<GamePanel>> gamePanels;
    std::map<std::string, Handle<GamePanel>> dictPanels;
    bool playing_ = false;
};

}  // namespace game::Tuning
