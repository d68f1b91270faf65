#pragma once

#include <istream>

#include "tools/playtest/session.h"

// Each command plays a session to its end and gives the exit status.
namespace playtest {

struct Goal {
    int visits = 0;  // none: just reach the hangar
    bool mash = false;
    float reach = 0;  // follow: how far from the hand a touch may land, in screen heights
};

int RunScript(Session& session, std::istream& script);
int Solve(Session& session, Goal goal);
// Does only what the hint hands show.
int Follow(Session& session, Goal goal);
int Bench(Session& session, Goal goal);
int Monkey(Session& session, float seconds);
int Check(Session& session);

// Runs frames, each after `before_frame`, until the goal is reached or a visit takes too long. A visit
// ends on coming back to the hangar.
bool PlayTo(Goal goal, const std::function<void()>& before_frame, const std::function<void()>& step);

}  // namespace playtest
