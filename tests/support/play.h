#pragma once

#include "tests/support/support.h"
#include "tools/playtest/autoplay.h"

// For tests of the whole game, with playtest's players at the screen.
namespace test {

// Boots through the zero scene and returns once `scene` is the active one.
void StartGame(const std::string& scene);
bool IsIn(std::string_view scene);

bool IsShown(const std::string& path);
// How often a sound has been started so far: by its name, or by a matcher such as StartsWith.
int TimesHeard(const testing::Matcher<std::string>& sound);
bool IsPlaying(const std::string& effect);

// The scenes' players play until the condition holds, then lift their fingers. False on a time-out.
[[nodiscard]] bool PlayUntil(const std::function<bool()>& condition, float limit_seconds = 600);
void PlayFor(float seconds);

// Starts the game in a station, plays a little, leaves by the home button and comes back, playing a
// little longer each time until a visit is finished. Nothing of the station may follow into the hangar.
// Where the way out is not always shown, `open_way_out` is called until it is. `before_each_visit` may
// pin a stored rotation, so that one variant is played to its end.
void ExpectLeavingWorksAtAnyMoment(const std::string& scene, float step_seconds = 2.3f,
                                   const std::function<void()>& open_way_out = {},
                                   const std::function<void()>& before_each_visit = {});

}  // namespace test
