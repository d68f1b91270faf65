/*
 * Fixes the order in which the engine's parts start, work through a frame and shut down. A frame
 * delivers what has arrived, runs first frames and physics, then input, updates, animation and
 * layout, and destroys last.
 */
#include "engine/loop/loop.h"

#include "engine/animation/register.h"
#include "engine/audio/audio.h"
#include "engine/core/routine_runner.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/platform/web.h"
#include "engine/render/register.h"
#include "engine/render/renderer.h"
#include "engine/scene/registry.h"
#include "engine/scene/stage.h"
#include "engine/sdk/register.h"
#include "engine/ui/register.h"

namespace engine {
namespace {

void RunPhysics() {
    static double owed_seconds = 0;
    // Time that does not fill a step is carried over, so a frame may run no step or several. The
    // tolerance keeps a rounding error from delaying a step that is due.
    owed_seconds += Time::Delta();
    while (owed_seconds + Time::kTolerance >= Time::kPhysicsStepSeconds) {
        owed_seconds -= Time::kPhysicsStepSeconds;
        World::RunPhysicsStep();
        Physics::Step();
        RoutineRunner::ResumeAfterPhysicsStep();
    }
}

}  // namespace

void RegisterEngine() {
    RegisterAudio();
    RegisterRender();
    RegisterAnimation();
    RegisterPhysics();
    RegisterUi();
    RegisterSdks();
}

void Boot(const std::string& first_scene) {
    Registry::RunStartupHooks(Registry::Startup::BeforeFirstScene);
    Stage::LoadNow(first_scene);
    Registry::RunStartupHooks(Registry::Startup::AfterFirstScene);
}

void RunFrame() {
    Time::BeginFrame();
    World::RunEarlyUpdates();
    Web::DeliverResponses();
    Stage::AdvanceLoads();
    World::RunFirstFrames();
    RunPhysics();
    // Comes after physics, so OnPhysicsStep still sees the previous frame's input while OnUpdate
    // sees the new.
    Input::Dispatch();
    World::RunUpdates();
    RoutineRunner::ResumeAfterUpdate();
    RunAnimation();
    World::RunLateUpdates();
    ArrangeUi();
    RunRenderNotices();
    RoutineRunner::ResumeAtEndOfFrame();
    AdvanceSounds();
    // No pass walks the schedule any more, so components can be taken out of it.
    World::DestroyPending();
}

void ShutDown() {
    World::DestroyEverything();
    ShutDownAnimation();
}

}  // namespace engine
