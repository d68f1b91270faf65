#pragma once

#include "framework/core/agent_object.h"

namespace Jov {

// Reports a flip between landscape and portrait.
class OrientationMonitor final : public AgentObject<OrientationMonitor> {
public:
    // Ignored unless the application may turn both ways.
    static void AddOnOrientationChanged(Action listener);
    static void RemoveOnOrientationChanged(const Action& listener);
    // As last seen by the monitor.
    static bool IsLandscape();
    // As the screen is now.
    static bool CheckLandscapeOrientation();

private:
    void OnUpdate() override;

    bool landscape = CheckLandscapeOrientation();
};

}  // namespace Jov
