/*
 * Starts routines on one of two hosts, the service's agent or a component in the current scene,
 * and the host decides how long they live. The delayed calls wrap their callback in a routine that
 * waits first, then pass it to Start. Callbacks run inside Utils::Try, so a std::exception from
 * one does not end a repeating routine.
 */
#include "framework/core/coroutine_handler.h"

#include "framework/core/exceptions.h"
#include "framework/core/next_frame_call.h"

namespace Jov {
namespace {

constexpr std::string_view kLogPrefix = "CoroutineHandler";

Handle<CoroutineHandler::ForThisScene> scene_host;

// The host is made at first need. Once it has gone with its scene the handle reads as empty, and
// the next call makes a new one.
Component& SceneHost() {
    if (!scene_host) scene_host = &Object::Create("CoroutineOnScene").Add<CoroutineHandler::ForThisScene>();
    return *scene_host;
}

// Checked while the caller is still on the stack, so the exception reaches it at once and not
// after the delay.
void RequireCallback(const Action& callback) {
    if (callback == Action{}) throw ArgumentNullException("callback");
}

}  // namespace

RoutineHandle CoroutineHandler::Start(Routine routine, bool bindOnScene) {
    Component& host = bindOnScene ? SceneHost() : CheckAgent();
    return host.StartRoutine(std::move(routine));
}

RoutineHandle CoroutineHandler::Start(engine::Wait instruction, Action callback, bool bindOnScene,
                                      bool repeating) {
    return Start(InstructionCallback(instruction, std::move(callback), repeating), bindOnScene);
}

RoutineHandle CoroutineHandler::Start(Routine instruction, Action callback, bool bindOnScene) {
    return Start(InstructionCallback(std::move(instruction), std::move(callback)), bindOnScene);
}

void CoroutineHandler::StopAllOnScene() {
    if (scene_host) scene_host->StopRoutines();
}

// The arguments are taken by value because the routine outlives the call that made it. A repeating
// call ends by itself when the callback's owner is gone.
Routine CoroutineHandler::InstructionCallback(engine::Wait instruction, Action callback, bool repeating) {
    do {
        co_await instruction;
        Utils::Try(kLogPrefix, callback);
    } while (repeating && !callback.IsOrphaned());
}

Routine CoroutineHandler::InstructionCallback(Routine instruction, Action callback) {
    co_await instruction;
    Utils::Try(kLogPrefix, callback);
}

Routine CoroutineHandler::Wait(float delay, Action callback, bool repeating, bool realtime) {
    const auto instruction = realtime ? engine::Wait::RealSeconds(delay) : engine::Wait::Seconds(delay);
    return InstructionCallback(instruction, std::move(callback), repeating);
}

Routine CoroutineHandler::WaitRealtime(float time) {
    if (time > 0) co_await engine::Wait::RealSeconds(time);
}

namespace DelayedCallHandler {

RoutineHandle DelayedCall(Action callback, float t, bool undestroyable) {
    return CoroutineHandler::Start(Wait::RealSeconds(t), std::move(callback), !undestroyable);
}

RoutineHandle DelayedCallScaled(Action callback, float t, bool undestroyable) {
    return CoroutineHandler::Start(Wait::Seconds(t), std::move(callback), !undestroyable);
}

RoutineHandle Invoke(Action callback, float time, bool realtime, bool undestroyable) {
    RequireCallback(callback);
    // With a frame of 0.02 s, a time of 0.01 goes to the queue and gives an empty handle, while
    // 0.05 starts a routine. The frame is measured in real time, even for a scaled delay.
    if (time < Time::UnscaledDelta()) {
        NextFrameCall::Add(std::move(callback));
        return {};
    }
    return CoroutineHandler::Start(CoroutineHandler::Wait(time, callback, false, realtime), !undestroyable);
}

RoutineHandle InvokeRepeating(Action callback, float repeat_rate, bool realtime, bool undestroyable) {
    RequireCallback(callback);
    if (repeat_rate <= 0) throw ArgumentException("cannot be zero", "repeat_rate");
    return CoroutineHandler::Start(CoroutineHandler::Wait(repeat_rate, callback, true, realtime),
                                   !undestroyable);
}

}  // namespace DelayedCallHandler
}  // namespace Jov
