#pragma once

#include <vector>

#include "engine/core/routine.h"

// Advances started routines; for Component and the frame loop.
namespace engine::RoutineRunner {

// The routine is listed in `owned` before its first step, which may already stop its owner.
RoutineHandle Start(Routine routine, std::vector<RoutineHandle>& owned);

void ResumeAfterUpdate();
void ResumeAfterPhysicsStep();
void ResumeAtEndOfFrame();

}  // namespace engine::RoutineRunner
