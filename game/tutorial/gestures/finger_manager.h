#pragma once

#include "game/tutorial/gestures/finger.h"

// The pool of tutorial fingers. A finger lives in the scene in which it was made.
namespace game::FingerManager {

inline constexpr const char* PREFAB_PATH = "FingerTutorial/Prefabs/FingerPrefab";

// Runs before the first scene and does nothing once it has succeeded. Throws on a faulty template.
void Init();

// Both return an occupied finger.
Jov_Tutorials::Finger& GetAvaliableFinger();
Jov_Tutorials::Finger& CreateNewFinger();

// Enters a tutorial for KillAll to stop.
void Add(Jov_Tutorials::FingerTutorial& finger);
void KillAll();

}  // namespace game::FingerManager
