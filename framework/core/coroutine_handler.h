#pragma once

#include "framework/core/agent_object.h"

namespace Jov {

// Runs routines that belong to no object: for the whole run, or (`bindOnScene`) until the scene ends.
class CoroutineHandler final : public AgentObject<CoroutineHandler> {
public:
    static RoutineHandle Start(Routine routine, bool bindOnScene = false);
    static RoutineHandle Start(engine::Wait instruction, Action callback, bool bindOnScene = false,
                               bool repeating = false);
    // Calls back when `instruction` has run to its end.
    static RoutineHandle Start(Routine instruction, Action callback, bool bindOnScene = false);
    static RoutineHandle StartOnScene(Routine routine) { return Start(std::move(routine), true); }
    static void Stop(const RoutineHandle& handle) { handle.Stop(); }
    static void StopAllOnScene();

    // Routines that wait and then call back; the callback's exception is logged and ends nothing.
    static Routine InstructionCallback(engine::Wait instruction, Action callback, bool repeating = false);
    static Routine InstructionCallback(Routine instruction, Action callback);
    static Routine Wait(float delay, Action callback, bool repeating, bool realtime);
    static Routine WaitRealtime(float time);

    class ForThisScene final : public Component {};
};

// Calls after a delay in seconds. Unless `undestroyable`, a call is lost with the scene.
namespace DelayedCallHandler {

RoutineHandle DelayedCall(Action callback, float t, bool undestroyable = false);  // real time
RoutineHandle DelayedCallScaled(Action callback, float t, bool undestroyable = false);
// A time shorter than a frame goes to the next-frame queue: that call cannot be stopped.
RoutineHandle Invoke(Action callback, float time, bool realtime = false, bool undestroyable = false);
RoutineHandle InvokeRepeating(Action callback, float repeat_rate, bool realtime = false,
                              bool undestroyable = false);

}  // namespace DelayedCallHandler
}  // namespace Jov
