#pragma once

#include "framework/core/agent_object.h"

namespace Jov {

// Actions for the start of the next frame, paused or not; they outlive the scene unless their owner
// does not. This is the only service that other threads may call.
class NextFrameCall final : public AgentObject<NextFrameCall> {
public:
    static void Add(Action action);
    // Not if an equal action is waiting.
    static void AddOneTimeCall(Action action);
    static bool Contains(const Action& action);
    // One save a frame, however many values were written.
    static void SavePrefs();

private:
    static void Enqueue(Action action, bool once);
    void OnEarlyUpdate() override;
};

}  // namespace Jov
