/*
 * Lets the game name scenes by Scenes value and passes the work to the string-based loader
 * underneath. It also turns the engine's news of a changed active scene into an event with Scenes
 * values. One flag records whether the engine is being followed: joining switches it on, and it
 * goes off when a departure or an announcement finds no listeners left.
 */
#include "framework/scenes/scene_loader.h"

#include "framework/core/utils.h"
#include "framework/scenes/hooks.h"

namespace Jov {
namespace {

Event<Scenes, Scenes>& onSceneLoaded() {
    static Event<Scenes, Scenes> listeners;
    return listeners;
}

// Declared early because Follow and AnnounceScene refer to each other.
void AnnounceScene(const std::string& from, const std::string& to);

// Listeners also leave when their owner is destroyed, so the engine's news may outlast the last one.
void Follow(bool follow) {
    static bool following = false;
    // The exchange stores the new state and yields the old one. A second listener finds true
    // against true and returns, so AnnounceScene is never subscribed twice.
    if (std::exchange(following, follow) == follow) return;
    if (follow) {
        Stage::ActiveSceneChanged() += &AnnounceScene;
    } else {
        Stage::ActiveSceneChanged() -= &AnnounceScene;
    }
}

void AnnounceScene(const std::string& from, const std::string& to) {
    // Catches the case where the last listener went without LeaveSceneLoaded being called.
    if (!onSceneLoaded().HasListeners()) return Follow(false);
    onSceneLoaded()(Utils::ToEnum<Scenes>(from), Utils::ToEnum<Scenes>(to));
}

void JoinSceneLoaded(Callback<Scenes, Scenes> listener) {
    Follow(true);
    onSceneLoaded() += std::move(listener);
}

void LeaveSceneLoaded(const Callback<Scenes, Scenes>& listener) {
    onSceneLoaded() -= listener;
    if (!onSceneLoaded().HasListeners()) Follow(false);
}

}  // namespace

// NameOf gives a string, which selects the base's overload. The value's name must therefore equal
// the scene's name.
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

EventAccess<Scenes, Scenes> SceneLoader::OnSceneLoaded() {
    return {&JoinSceneLoaded, &LeaveSceneLoaded};
}

// The ad step stays empty without show_ads or without a hook. Being an Action and not a bool, it
// selects the base's overload, so this method doesn't call itself.
SceneLoader::Transition SceneLoader::SimulateTransition(Action on_screen_obscured, bool show_ads,
                                                        float override_duration) {
    const Action ad_step = show_ads && ScenesHooks::show_interstitial
                               ? Action(kNoOwner, [] { ScenesHooks::show_interstitial(); })
                               : Action();
    return SimulateTransition(std::move(on_screen_obscured), ad_step, override_duration);
}

// Without a hook the request is dropped.
void SceneLoader::OverrideBannerSettings(std::optional<bool> visible, Advertising::BannerPosition pos) {
    if (ScenesHooks::override_banner) ScenesHooks::override_banner(visible, pos);
}

}  // namespace Jov
