#pragma once

#include "engine/sdk/advertising.h"
#include "framework/core/event_access.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/scenes/scenes.h"

namespace Jov {

// The scene loader as the game calls it: by Scenes value.
class SceneLoader : public SceneManagement::SceneLoaderBase {
public:
    using Transition = SceneManagement::Transition;
    using SceneLoaderBase::SimulateTransition;
    using SceneLoaderBase::SwitchToScene;

    static Transition SwitchToScene(Scenes target_scene, float fade_duration = -1,
                                    SceneLoad::Mode scene_load_mode = SceneLoad::Mode::Replace);
    static Transition SwitchToScene(Scenes target_scene, SceneManagement::TransitionMethod transition_type,
                                    float fade_duration = -1,
                                    SceneLoad::Mode scene_load_mode = SceneLoad::Mode::Replace);
    // With `show_ads`, an interstitial may appear while the screen is black.
    static Transition SimulateTransition(Action on_screen_obscured, bool show_ads = false,
                                         float override_duration = -1);

    // None for a scene that is not in the list.
    static Scenes GetCurrentScene();
    // (from, to), at every change of the active scene. The loader follows the engine's news only while
    // somebody listens.
    static EventAccess<Scenes, Scenes> OnSceneLoaded();

    // For the banner's next showing. Without `visible` the scene's rule decides.
    static void OverrideBannerSettings(std::optional<bool> visible, Advertising::BannerPosition pos);
};

}  // namespace Jov
