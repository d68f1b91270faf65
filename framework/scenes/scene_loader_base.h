#pragma once

#include "framework/core/safe_event.h"
#include "framework/core/settings.h"
#include "framework/scenes/contracts.h"
#include "framework/scenes/transition_handler.h"

namespace Jov::SceneManagement {

// Switches scenes by name, one transition at a time. All of it is static.
class SceneLoaderBase {
public:
    static constexpr const char* zero_scene = "InitScene";
    static constexpr const char* none_scene = "None";
    static constexpr const char* transition_simulation = "Simulation-Scene";

    // Each returns the running transition, which starts next frame: the earlier one if the switch was
    // refused for its sake, none if the target is no scene name. A negative duration is the settings'.
    // The load mode is ignored.
    static Transition SwitchToScene(const std::string& target_scene, float fade_duration = -1,
                                    SceneLoad::Mode scene_load_mode = SceneLoad::Mode::Replace);
    static Transition SwitchToScene(const std::string& target_scene, TransitionMethod transition_type,
                                    float fade_duration = -1,
                                    SceneLoad::Mode scene_load_mode = SceneLoad::Mode::Replace);
    static Transition SwitchViaEmpty(const std::string& target_scene);
    // To black and back in the same scene. `on_screen_obscured` runs just after the transition has
    // completed, as the screen begins to clear.
    static Transition SimulateTransition(Action on_screen_obscured, Action show_ads, float override_duration);
    // The same, with the scene offers asked as if a scene called `name` were left.
    static Transition SimulateTransition(const std::string& name, Action on_screen_obscured,
                                         float override_duration = -1);
    static Transition ApplyTransition(Transition handler);

    static bool IsLoadingLevel();
    static Transition GetTransitionHandler();
    static std::string GetCurrentSceneName();
    static std::string GetStringCurrentScene() { return GetCurrentSceneName(); }
    static std::string GetTargetSceneName();
    static void SetTargetScene(const std::string& scene);
    static std::string GetSuspendedSceneName();  // the target that an offer set aside, or empty
    static std::string GetPreviousSceneName();   // not counting the offers' scenes
    static bool IsSceneActive(const std::string& scene_name);
    static bool IsSceneLoaded(const std::string&) { return false; }  // nothing is ever preloaded
    static std::string first_scene();
    static float transition_duration();

    static SafeEvent<>& OnScreenObscured();
    static Multicast<float>& OnLoadProgressChange();

    // The waiting list: what the next transition loads before its scene.
    static void AddLoadable(std::shared_ptr<ILoadable> loadable);
    static void RemoveLoadable(const ILoadable* loadable);
    static void RemoveLoadable(const std::string& identifier);  // disposes what it removes
    template <class T>
    static std::shared_ptr<T> FindLoadable() {
        return FirstOf<T>(Loadables());
    }
    static bool IsResourcesAreWaiting();
    static std::optional<Routine> LoadResourcesAction();

    // The offer registry.
    static void AddOffer(std::shared_ptr<ISceneOffer> offer);
    static void RemoveOffer(const ISceneOffer* offer);
    template <class T>
    static void RemoveOffers() {
        RemoveOffersIf([](const ISceneOffer& offer) { return dynamic_cast<const T*>(&offer) != nullptr; });
    }
    template <class T>
    static std::shared_ptr<T> FindOffer() {
        return FirstOf<T>(Offers());
    }
    static void InitializeSceneOffers();
    static OfferReply CheckAllOffers(std::string current_scene, std::string target_scene);
    static bool TrySetPreviousSceneName(const std::string& scene);

    // Start-up hook: leaves the zero scene at the end of its first frame.
    static void StaticAwake();
    static void SwithToFirstScene();

    // For the transitions.
    static void ScreenObscured();
    static void ChangeLoadProgress(float percent);
    static void CompleteTransition();
    static std::string logTag();
    // Anything but an error appears only with the settings' `scene_loader_debug`.
    static void LogMessage(const std::string& msg, bool error = false);

private:
    static const std::vector<std::shared_ptr<ILoadable>>& Loadables();
    static std::vector<std::shared_ptr<ISceneOffer>>& Offers();  // built on first need
    static void RemoveOffersIf(const std::function<bool(const ISceneOffer&)>& matches);

    template <class T, class List>
    static std::shared_ptr<T> FirstOf(const List& list) {
        for (const auto& entry : list) {
            if (auto found = std::dynamic_pointer_cast<T>(entry)) return found;
        }
        return nullptr;
    }
};

}  // namespace Jov::SceneManagement
