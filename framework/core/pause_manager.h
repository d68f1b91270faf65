#pragma once

#include "framework/core/safe_event.h"

// The game's pause: game time stands still and all sound is held. Scene switches do not end it.
namespace Jov::PauseManager {

// With `save_state` it is the player's wish, which a return from the background does not undo.
void SetPause(bool pause, bool save_state = true);
void TogglePause();
bool IsPaused();
// Raised by every change, with the new state.
SafeEvent<bool>& OnPause();

// Start-up hook: from here on the game also pauses while the application is in the background.
void StaticAwake();

}  // namespace Jov::PauseManager
