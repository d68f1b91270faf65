#pragma once

#include "engine/animation/skeleton.h"
#include "game/core/sprite_touch_handler.h"

namespace game {

// Starts the music, which then plays on through the other scenes.
class MainMenuController final : public Component {
public:
    void Describe(Schema& schema) override { schema.Optional("BackMusic", BackMusic); }

private:
    void OnFirstFrame() override;

    std::string BackMusic = "GameBackground";
};

// Greets the child, and leads from the start button to the hangar.
class MainMenuManager final : public Component {
public:
    void Game();

    // For testers' buttons.
    void TestButtonNewGame();
    void TestButtonCleanAll();
    // For animation events.
    void Vibration_1() {}
    void Vibration_2() {}

    void Describe(Schema& schema) override;

private:
    void OnFirstFrame() override;
    void Greet();
    void startAnimPressStartButton();
    void endAnim(const TrackEntry& entry);

    static inline bool firstStart = true;  // a returning child is greeted once in a run

    Handle<Skeleton> startButton;
    Handle<SpriteTouchHandler> handler;
};

}  // namespace game
