#pragma once

#include "framework/core/key_listener.h"
#include "framework/scenes/scenes.h"
#include "framework/ui/click_handlers.h"

// In both components a scene name, if given, holds over the Scenes value.
namespace Jov::SceneManagement {

class GoToSceneButton final : public PointerClickBase {
public:
    void Click(const PointerEvent& eventData) override;
    void Describe(Schema& schema) override;

    std::string safeTarget;
    bool resetGameMode = false;  // of the analytics hub
    Scenes target = Scenes::None;
};

// Leaves the scene on the back key.
class SwitchBackToScene final : public Component {
public:
    void Action();
    void Describe(Schema& schema) override;

    std::string sceneName;
    Scenes target_scene = Scenes::None;

private:
    void OnEnable() override;
    void OnKey(const KeyCode& key);
};

}  // namespace Jov::SceneManagement
