#include "framework/core/key_listener.h"

#include "engine/input/input.h"
#include "framework/core/safe_event.h"
#include "framework/scenes/scene_loader_base.h"

namespace Jov {
namespace {

SafeEvent<const KeyCode&> on_key_pressed;

std::vector<KeyCode>& KeysToCheck() {
    static std::vector<KeyCode> keys{kEscapeKey};
    return keys;
}

}  // namespace

void KeyListener::AddOnKeyPressed(Listener listener) {
    on_key_pressed += std::move(listener);
    CheckAgent().SetEnabled(true);
}

void KeyListener::RemoveOnKeyPressed(const Listener& listener) {
    on_key_pressed -= listener;
    if (agent && !on_key_pressed) agent->SetEnabled(false);
}

void KeyListener::AddKey(const KeyCode& key, Listener on_pressed) {
    if (std::ranges::count(KeysToCheck(), key) == 0) KeysToCheck().push_back(key);
    if (agent && on_key_pressed) agent->SetEnabled(true);
    if (on_pressed) AddOnKeyPressed(std::move(on_pressed));
}

void KeyListener::RemoveKey(const KeyCode& key) {
    std::erase(KeysToCheck(), key);
    if (agent && KeysToCheck().empty()) agent->SetEnabled(false);
}

void KeyListener::OnCreate() {
    if (BecomeAgent() && !on_key_pressed) SetEnabled(false);
}

void KeyListener::OnUpdate() {
    if (SceneManagement::SceneLoaderBase::IsLoadingLevel()) return;
    for (const KeyCode& key : std::vector(KeysToCheck())) {
        if (Input::KeyPressed(key)) on_key_pressed.Invoke(key);
    }
}

}  // namespace Jov
