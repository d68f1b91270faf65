#pragma once

#include "framework/core/agent_object.h"

namespace Jov {

// The application's notifications as safe lists. Subscribing brings the agent to life.
class ApplicationEventAgent final : public AgentObject<ApplicationEventAgent> {
public:
    static void AddOnPause(Callback<bool> listener);
    static void RemoveOnPause(const Callback<bool>& listener);
    static void AddOnFocus(Callback<bool> listener);
    static void RemoveOnFocus(const Callback<bool>& listener);
    // The preferences are saved after these have run.
    static void AddOnQuit(Action listener);
    static void RemoveOnQuit(const Action& listener);

private:
    void OnCreate() override;
};

}  // namespace Jov
