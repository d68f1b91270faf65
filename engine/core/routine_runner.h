#pragma once

#include "engine/core/routine.h"

// Advances started routines; for Component and the frame loop.
namespace engine::RoutineRunner {

RoutineHandle Start(Routine routine);

void ResumeAfterUpdate();
void ResumeAfterPhysicsStep();
void ResumeAtEndOfFrame();

}  // namespace engine::RoutineRunner
