#include "engine/loop/loop.h"

#include "engine/audio/audio.h"
#include "engine/core/routine_runner.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/web.h"
#include "engine/render/register.h"
#include "engine/render/renderer.h"
#include "engine/scene/registry.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

void RunPhysics() {
    static double owed_seconds = 0;
    owed_seconds += Time::Delta();
    while (owed_seconds + Time::kTolerance >= Time::kPhysicsStepSeconds) {
        owed_seconds -= Time::kPhysicsStepSeconds;
        World::RunPhysicsStep();
        RoutineRunner::ResumeAfterPhysicsStep();
    }
}

}  // namespace

void RegisterEngine() {
    RegisterAudio();
    RegisterRender();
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
    World::RunUpdates();
    RoutineRunner::ResumeAfterUpdate();
    World::RunLateUpdates();
    RunRenderNotices();
    RoutineRunner::ResumeAtEndOfFrame();
    AdvanceSounds();
    World::DestroyPending();
}

void ShutDown() {
    World::DestroyEverything();
}

}  // namespace engine
