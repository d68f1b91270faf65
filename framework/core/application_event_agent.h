#pragma once

#include "framework/core/agent_object.h"
#include "framework/core/event_access.h"

namespace Jov {

// The application's notifications as safe lists. Subscribing brings the agent to life.
class ApplicationEventAgent final : public AgentObject<ApplicationEventAgent> {
public:
    static EventAccess<bool> OnPause();
    static EventAccess<bool> OnFocus();
    // The preferences are saved after these have run.
    static EventAccess<> OnQuit();

private:
    template <auto& list, class... Args>
    static EventAccess<Args...> AccessTo();

    void OnCreate() override;
};

}  // namespace Jov
