#pragma once

#include "engine/platform/preferences.h"
#include "game/stations/workshop/game_manager.h"
#include "tests/support/play.h"
#include "tests/support/touch.h"

namespace test {

using namespace game;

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
