#include "framework/scenes/scene_loader.h"

#include "framework/core/utils.h"

namespace Jov {
namespace {

void AnnounceScene(const std::string& from, const std::string& to) {
    SceneLoader::OnSceneLoaded()(Utils::ToEnum<Scenes>(from), Utils::ToEnum<Scenes>(to));
}

}  // namespace

SceneLoader::Transition SceneLoader::SwitchToScene(Scenes target_scene, float fade_duration,
                                                   SceneLoad::Mode scene_load_mode) {
    return SwitchToScene(NameOf(target_scene), fade_duration, scene_load_mode);
}

SceneLoader::Transition SceneLoader::SwitchToScene(Scenes target_scene,
                                                   SceneManagement::TransitionMethod transition_type,
                                                   float fade_duration, SceneLoad::Mode scene_load_mode) {
    return SwitchToScene(NameOf(target_scene), transition_type, fade_duration, scene_load_mode);
}

Scenes SceneLoader::GetCurrentScene() {
    return Utils::ToEnum<Scenes>(GetCurrentSceneName());
}

Event<Scenes, Scenes>& SceneLoader::OnSceneLoaded() {
    static Event<Scenes, Scenes> onSceneLoaded;
    static bool following = false;
    if (!std::exchange(following, true)) Stage::ActiveSceneChanged() += &AnnounceScene;
    return onSceneLoaded;
}

}  // namespace Jov
