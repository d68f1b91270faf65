#pragma once

#include "engine/scene/template.h"
#include "game/stations/workshop/applause.h"
#include "game/stations/workshop/piping_pieces.h"

namespace game::Workshop {

// The battery's repair: tiles are turned until their wire reaches the lamp.
class PipingManager final : public Component {
public:
    // Places a level outside the screen's root. An unknown number places nothing.
    void SetLevel(bool random, int level);
    void ShowCurrentLevel() { currentLevel->Owner().SetActive(true); }
    void HideCurrentLevel();
    void GameOverEditor();  // skips the level

    void Describe(Schema& schema) override;

    Event<> GameOverEvent;

private:
    void OnEnable() override;

    void setLevel(int levelNumber);
    void SetSprites(const LevelInfo& level, wiresType style);
    void CheckPiping();
    void StopChecking();
    void Finish();
    void ShowHelp();
    void HideHelp() { fingerPipingTouch->SetActive(false); }

    std::vector<Template> levels;
    Applause applause;
    Handle<SpriteRenderer> fon;  // the board
    Handle<Lamp> lamp;
    Handle<Object> fingerPipingTouch;
    TileSprites sprites_;
    Handle<LevelInfo> currentLevel;
};

}  // namespace game::Workshop
