/*
 * Holds the one running transition and the events that go with it. Each kind of switch builds its
 * handler and hands it to ApplyTransition, which accepts it if the slot is free and the handler is
 * valid. From then on the handler drives itself, and calls back here to announce the dark screen
 * and to free the slot through CompleteTransition.
 */
#include "framework/scenes/scene_loader_base.h"

#include "engine/render/camera.h"
#include "framework/core/coroutine_handler.h"
#include "framework/core/utils.h"
#include "framework/scenes/transitions.h"

namespace Jov::SceneManagement {
namespace {

// The single slot: a handler in it means a transition is running, and that blocks further ones.
Transition transition_handler;
SafeEvent<> screenObscured;
Multicast<float> load_progress_changed;

std::string Describe(const TransitionHandler& handler) {
    return Log::ShortTypeName(typeid(handler)) + ": " + handler.target_scene;
}

}  // namespace

Transition SceneLoaderBase::SwitchToScene(const std::string& target_scene, float fade_duration,
                                          SceneLoad::Mode) {
    return ApplyTransition(std::make_shared<TransitionHandlerMain>(target_scene, fade_duration));
}

// Default is first replaced by the settings' method. None then becomes a duration of exactly 0,
// since a negative one would bring back the settings' duration.
Transition SceneLoaderBase::SwitchToScene(const std::string& target_scene, TransitionMethod transition_type,
                                          float fade_duration, SceneLoad::Mode) {
    if (transition_type == TransitionMethod::Default) {
        transition_type = JovSettings::settings().transition_method;
    }
    return SwitchToScene(target_scene, transition_type == TransitionMethod::None ? 0 : fade_duration);
}

Transition SceneLoaderBase::SwitchViaEmpty(const std::string& target_scene) {
    return ApplyTransition(std::make_shared<TransitionViaEmpty>(target_scene, -1));
}

Transition SceneLoaderBase::SimulateTransition(Action on_screen_obscured, Action show_ads,
                                               float override_duration) {
    return ApplyTransition(std::make_shared<SimulationTransitionHandler>(
        std::move(on_screen_obscured), std::move(show_ads), override_duration));
}

Transition SceneLoaderBase::SimulateTransition(const std::string& name, Action on_screen_obscured,
                                               float override_duration) {
    return ApplyTransition(std::make_shared<SimulationTransitionOffersHandler>(
        name, std::move(on_screen_obscured), override_duration));
}

// The slot is checked before IsValid, because that call also queues the handler's start for the
// next frame. A refused handler must not be queued while another one runs. The caller gets
// whatever the slot holds, which is null after an invalid handler.
Transition SceneLoaderBase::ApplyTransition(Transition handler) {
    if (transition_handler) {
        LogMessage("There is still a transition to the scene, so the next transition is impossible!", true);
    } else if (handler && handler->IsValid()) {
        transition_handler = std::move(handler);
        LogMessage("Apply " + Describe(*transition_handler));
    }
    return transition_handler;
}

void SceneLoaderBase::CompleteTransition() {
    // Logged before the slot is cleared, as Describe reads the handler.
    if (transition_handler) LogMessage("Complete " + Describe(*transition_handler));
    transition_handler = nullptr;
}

bool SceneLoaderBase::IsLoadingLevel() {
    return transition_handler != nullptr;
}

Transition SceneLoaderBase::GetTransitionHandler() {
    return transition_handler;
}

std::string SceneLoaderBase::GetCurrentSceneName() {
    return Stage::ActiveSceneName();
}

std::string SceneLoaderBase::GetTargetSceneName() {
    return transition_handler ? transition_handler->target_scene : GetCurrentSceneName();
}

// Works only while a transition runs. An offer uses it to lead that transition to its own scene.
void SceneLoaderBase::SetTargetScene(const std::string& scene) {
    if (transition_handler) {
        transition_handler->target_scene = scene;
    } else {
        LogMessage("You can set the target scene only when switching the scene transition.", true);
    }
}

// Besides the name itself, "None" in any case matches while the zero scene is active: "none"
// against "InitScene" is true.
bool SceneLoaderBase::IsSceneActive(const std::string& scene_name) {
    const std::string active = GetCurrentSceneName();
    return Utils::EqualsIgnoringCase(active, scene_name) ||
           (Utils::EqualsIgnoringCase(scene_name, none_scene) && active == zero_scene);
}

std::string SceneLoaderBase::first_scene() {
    return JovSettings::settings().first_scene_name;
}

float SceneLoaderBase::transition_duration() {
    return JovSettings::settings().transition_duration;
}

SafeEvent<>& SceneLoaderBase::OnScreenObscured() {
    return screenObscured;
}

Multicast<float>& SceneLoaderBase::OnLoadProgressChange() {
    return load_progress_changed;
}

// Started in another scene than the zero scene, the game stays where it is. Otherwise the
// background turns black and the switch waits for the end of the frame.
void SceneLoaderBase::StaticAwake() {
    AwakeStatic::Done();
    if (GetCurrentSceneName() != zero_scene) return;
    if (Camera* camera = Camera::Main()) camera->background = Color::Black();
    CoroutineHandler::Start(Wait::EndOfFrame(), &SwithToFirstScene);
}

// The default duration of -1 stands for the settings' duration.
void SceneLoaderBase::SwithToFirstScene() {
    SwitchToScene(first_scene());
}

void SceneLoaderBase::ScreenObscured() {
    LogMessage("Call Screen Obscured event");
    screenObscured.Invoke();
}

void SceneLoaderBase::ChangeLoadProgress(float percent) {
    Utils::Try(logTag() + "OnLoadProgressChange Error:", [&] { load_progress_changed.Invoke(percent); });
}

std::string SceneLoaderBase::logTag() {
    // The colour markup is added just in the editor, so logs elsewhere stay plain.
    return Utils::isEditor() ? "<color=#00EEED><b>SceneLoader ► </b></color>" : "SceneLoader ► ";
}

void SceneLoaderBase::LogMessage(const std::string& msg, bool error) {
    if (error) {
        Log::Error(logTag() + msg);
    } else if (JovSettings::settings().scene_loader_debug) {
        Log::Info(logTag() + msg);
    }
}

}  // namespace Jov::SceneManagement
