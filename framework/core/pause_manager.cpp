#include "framework/core/pause_manager.h"

#include "engine/audio/audio.h"
#include "framework/core/ads_interop.h"
#include "framework/core/application_event_agent.h"
#include "framework/core/coroutine_handler.h"
#include "framework/core/settings.h"

namespace Jov::PauseManager {
namespace {

SafeEvent<bool> pauseEvent;
bool game_paused = false;  // what the player asked for
bool paused = false;
RoutineHandle time_keeper;

// Physics steps come only while time runs, so this wakes just when someone has set it going.
Routine UpdateTimeScale() {
    const Wait fixedDelay = Wait::PhysicsStep();
    while (true) {
        co_await fixedDelay;
        Time::SetScale(0);
    }
}

// A fullscreen advertisement sends the application to the background by itself.
void FollowApplication(bool in_background) {
    if (!game_paused && !ADS::Core::AdsInterop::isFullscreenAdVisible()) SetPause(in_background, false);
}

}  // namespace

void SetPause(bool pause, bool save_state) {
    // Even without a change: the player may take over a pause that the platform began.
    if (save_state) game_paused = pause;
    if (std::exchange(paused, pause) == pause) return;

    Time::SetScale(pause ? 0 : 1);
    Listener::SetPaused(pause);
    time_keeper.Stop();
    if (pause) time_keeper = CoroutineHandler::Start(UpdateTimeScale());
    pauseEvent.Invoke(pause);
}

void TogglePause() {
    SetPause(!paused);
}

bool IsPaused() {
    return paused;
}

SafeEvent<bool>& OnPause() {
    return pauseEvent;
}

void StaticAwake() {
    AwakeStatic::Done();
    ApplicationEventAgent::OnPause() += &FollowApplication;
}

}  // namespace Jov::PauseManager
