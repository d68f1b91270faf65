#pragma once

#include "engine/scene/template.h"
#include "game/stations/workshop/applause.h"
#include "game/stations/workshop/cogwheel_pieces.h"

namespace game::Workshop {

// The motor's repair: cogwheels go from a tray onto axes until the main axis drives them all.
class CogwheelManager final : public Component {
public:
    // Places a level at the camera, outside the screen's root. An unknown number places nothing.
    Object* SetLevel(bool random, int level);
    // When no level can be finished, the puzzle reports the win a moment after it is shown.
    void ShowCurrentLevel();
    void HideCurrentLevel();

    void SetCogwheel(CogwheelController& cogwheel);
    // Stops the cogwheels from that axis on.
    void RegulateRotationCogwheel(int number);
    void CheckGameOver();

    const std::vector<Handle<AxisController>>& Axes() const { return axises; }
    const std::vector<Handle<CogwheelController>>& Tray() const { return cogwheelsControllers; }
    bool IsSolved() const { return solved_; }

    void Describe(Schema& schema) override;

    Event<> GameOverEvent;  // once for each level

private:
    void OnFirstFrame() override { SetUp(); }

    void PlaceLevel(const Template& level);
    std::string FaultOfLevel() const;
    void SetUp();
    AxisController* AxisFor(const CogwheelController& dropped) const;
    void RefillTray();
    void PassOnTheDrive();
    void Drive(TorqueScript& driven, const TorqueScript& driver);

    Handle<Camera> cameraMain;
    Handle<Object> levelPosition;  // for its depth
    std::vector<Handle<CogwheelController>> cogwheelsControllers;
    std::vector<Template> levels;
    Applause applause;
    int Speed = 10;

    Handle<Object> currentLevel;
    std::vector<Handle<AxisController>> axises;
    Tween seq;
    bool solved_ = false;
    bool finishable_ = true;
};

}  // namespace game::Workshop
