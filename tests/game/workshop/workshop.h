#pragma once

#include "engine/platform/preferences.h"
#include "game/stations/workshop/game_manager.h"
#include "tests/support/play.h"
#include "tests/support/touch.h"

namespace test {

using namespace game;

// The waits of the workshop's hands, pinned for the tests of its hints: the hint manager's, and that of
// the engine bay's help for a child who does nothing.
inline float HintWait() {
    const SceneValue wait("Workshop", "Hints", "Workshop::TutorialManager", "timeWait");
    EXPECT_TRUE(wait.Is(4.0f, "the workshop's hands come after four seconds of rest"));
    return wait.As<float>();
}

inline float IdleHelpWait() {
    const SceneValue wait("Workshop", "EngineBay/IdleHelp", "IdleHint", "wait");
    EXPECT_TRUE(wait.Is(4.0f, "the engine bay's help comes after four seconds of rest"));
    return wait.As<float>();
}

inline void WaitForTheClient() {
    StartGame("Workshop");
    ASSERT_TRUE(RunUntil([] { return IsShown("CarScreen/FixButton"); }));
}

inline void OpenEngineBay(const std::string& broken_part) {
    Preferences::SetString("BrokenEngineDetail", broken_part);
    WaitForTheClient();
    Tap("CarScreen/FixButton");
    ASSERT_TRUE(RunUntil([] { return IsShown("EngineBay"); }));
    RunFrames(2);
}

}  // namespace test
