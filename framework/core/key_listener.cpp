/*
 * Polls the watched keys each frame and passes a press to the shared event. The agent is switched
 * off while there are no listeners or no keys, and joining or adding a key switches it back on.
 */
#include "framework/core/key_listener.h"

#include "engine/input/input.h"
#include "framework/core/hooks.h"
#include "framework/core/safe_event.h"

namespace Jov {
namespace {

SafeEvent<const KeyCode&> on_key_pressed;
std::vector<KeyCode> keys_to_check{kEscapeKey};

}  // namespace

void KeyListener::Subscribe(Listener listener) {
    on_key_pressed += std::move(listener);
    CheckAgent().SetEnabled(true);
}

void KeyListener::Unsubscribe(const Listener& listener) {
    on_key_pressed -= listener;
    if (agent && !on_key_pressed) agent->SetEnabled(false);
}

void KeyListener::AddKey(const KeyCode& key, Listener on_pressed) {
    if (std::ranges::count(keys_to_check, key) == 0) keys_to_check.push_back(key);
    if (agent && on_key_pressed) agent->SetEnabled(true);
    if (on_pressed) Subscribe(std::move(on_pressed));
}

void KeyListener::RemoveKey(const KeyCode& key) {
    std::erase(keys_to_check, key);
    if (agent && keys_to_check.empty()) agent->SetEnabled(false);
}

void KeyListener::OnCreate() {
    // An agent created before anyone listens starts switched off; Subscribe enables it.
    if (BecomeAgent() && !on_key_pressed) SetEnabled(false);
}

void KeyListener::OnUpdate() {
    if (CoreHooks::is_transition_running && CoreHooks::is_transition_running()) return;
    // Walks a copy, because a listener may add or remove keys while it is being told.
    for (const KeyCode& key : std::vector(keys_to_check)) {
        if (Input::KeyPressed(key)) on_key_pressed.Invoke(key);
    }
}

}  // namespace Jov
