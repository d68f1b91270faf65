#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/core/world.h"

namespace engine {

// A scene on its way in, shared between the Stage and whoever asked for it.
struct SceneLoad {
    enum class Mode { Replace, Add };
    // Reported for at least one frame before the swap, and for as long as activation is refused.
    static constexpr float kReady = 0.9f;

    std::string scene;
    Mode mode = Mode::Replace;
    bool allow_activation = true;
    float progress = 0;
    bool done = false;
};

// Loads and swaps the scenes described in "scenes/NAME.yaml". Swaps happen between callbacks, in this
// order: the old scene is disabled and destroyed, the new one becomes active, its creation and enable
// hooks run, ActiveSceneChanged is raised, and then come its first-frame hooks.
namespace Stage {

bool Exists(const std::string& scene);
const std::string& ActiveSceneName();
double ActiveSceneAge();  // the game time since it became the active one

// Takes a few frames. An unknown scene, or one whose file cannot be read, logs an error and gives
// none. An added scene does not become the active one.
std::shared_ptr<SceneLoad> Load(const std::string& scene, SceneLoad::Mode mode = SceneLoad::Mode::Replace);
// Replaces the loaded scenes at the start of the next frame.
void LoadNextFrame(const std::string& scene);
// Replaces the loaded scenes at once: only from outside a frame.
void LoadNow(const std::string& scene);

Scene& CreateEmpty(const std::string& name);
Scene* FindLoaded(const std::string& name);
void MakeActive(Scene& scene);
// At the start of the next frame. If it was the active scene, the oldest other one takes over.
void Unload(Scene& scene);

// The previous and the new name; the first scene's previous name is empty.
Event<const std::string&, const std::string&>& ActiveSceneChanged();

// Builds and discards a scene without running it; faults are logged.
void Check(const std::string& scene);

void AdvanceLoads();  // for the frame loop

}  // namespace Stage
}  // namespace engine
