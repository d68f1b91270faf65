#pragma once

#include "framework/core/agent_object.h"
#include "framework/core/event_access.h"

namespace Jov {

// Reports a flip between landscape and portrait.
class OrientationMonitor final : public AgentObject<OrientationMonitor> {
public:
    // Joining is ignored unless the application may turn both ways.
    static EventAccess<> OnOrientationChanged() { return {&Subscribe, &Unsubscribe}; }
    // As last seen by the monitor.
    static bool IsLandscape();
    // As the screen is now.
    static bool CheckLandscapeOrientation();

private:
    static void Subscribe(Action listener);
    static void Unsubscribe(const Action& listener);

    void OnUpdate() override;

    bool landscape = CheckLandscapeOrientation();
};

}  // namespace Jov
