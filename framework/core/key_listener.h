#pragma once

#include "framework/core/agent_object.h"
#include "framework/core/event_access.h"

namespace Jov {

// A key by the engine's name for it: "escape", "f12". The empty name is no key.
using KeyCode = std::string;
inline constexpr const char* kEscapeKey = "escape";  // also a phone's back button

// Reports watched keys as they go down, except during a scene transition. Escape is watched from the
// start, and every listener hears every watched key.
class KeyListener final : public AgentObject<KeyListener> {
public:
    using Listener = Callback<const KeyCode&>;

    static EventAccess<const KeyCode&> OnKeyPressed() { return {&Subscribe, &Unsubscribe}; }
    static void AddKey(const KeyCode& key, Listener on_pressed = {});
    static void RemoveKey(const KeyCode& key);

private:
    static void Subscribe(Listener listener);
    static void Unsubscribe(const Listener& listener);

    void OnCreate() override;
    void OnUpdate() override;
};

}  // namespace Jov
