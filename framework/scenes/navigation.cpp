/*
 * Leaves the current scene on a click or on the escape key. Both ways end in SwitchTo, which picks
 * the scene name and passes it to the scene loader.
 */
#include "framework/scenes/navigation.h"

#include "framework/core/analytics_manager.h"
#include "framework/scenes/scene_loader.h"

namespace Jov::SceneManagement {
namespace {

void SwitchTo(const std::string& name, Scenes otherwise) {
    SceneLoader::SwitchToScene(name.empty() ? NameOf(otherwise) : name);
}

}  // namespace

void GoToSceneButton::Describe(Schema& schema) {
    schema.Optional("safeTarget", safeTarget);
    schema.Optional("resetGameMode", resetGameMode);
    schema.Optional("target", target);
}

void GoToSceneButton::Click(const PointerEvent&) {
    // The mode is reset before the switch is requested.
    if (resetGameMode) AnalyticsManager::SetGameMode(0);
    SwitchTo(safeTarget, target);
}

void SwitchBackToScene::Describe(Schema& schema) {
    schema.Optional("sceneName", sceneName);
    schema.Optional("target_scene", target_scene);
    // Makes the same step available under a name, besides the key.
    schema.Operation("Action", this, &SwitchBackToScene::Action);
}

void SwitchBackToScene::Action() {
    SwitchTo(sceneName, target_scene);
}

void SwitchBackToScene::OnEnable() {
    KeyListener::AddKey(kEscapeKey);
    Listen(KeyListener::OnKeyPressed(), {this, &SwitchBackToScene::OnKey});
}

void SwitchBackToScene::OnKey(const KeyCode& key) {
    // The event carries whichever key was pressed, so other keys have to be filtered out here.
    if (key == kEscapeKey) Action();
}

}  // namespace Jov::SceneManagement
