#pragma once

#include "game/core/panels/control_panel.h"

namespace game::Painting {

// The car lift: it moves while a button of its remote is held.
class PlatformManager final : public Component {
public:
    game::ControlPanel& ControlPanel() const { return *controlPanel; }
    void TurnOnPlatform() { controlPanel->ActivateControlPanel(); }
    void TurnOffPlatform() { controlPanel->TurnOffAndHideControlPanel(); }
    void ButtonPress(const std::string& s);
    void ButtonUp();

    void Describe(Schema& schema) override;

    Event<> PlatformHighestPosition;
    Event<> PlatformLowestPosition;

private:
    void OnEnable() override;

    // `direction` is 1 for up and -1 for down.
    float WayLeft(float direction) const;
    Routine Travel(float direction);

    Handle<game::ControlPanel> controlPanel;
    Handle<Object> platform, car;
    Handle<Object> lowestPoint, highestPoint;
    float speed = 1;  // units a second
    std::optional<RoutineHandle> PlatformMovement;
};

}  // namespace game::Painting
