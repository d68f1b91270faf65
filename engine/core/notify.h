#pragma once

#include "engine/core/callback.h"
#include "engine/core/component.h"

namespace engine {

// Whether a running component of the object implements the interface.
template <class Listener>
bool Listens(const Object& object) {
    for (Component* component : object.Components()) {
        if (component->IsRunning() && dynamic_cast<Listener*>(component)) return true;
    }
    return false;
}

// Calls the method on every such component. An exception is logged and the others still hear.
template <class Listener, class... Parameters, class... Args>
void Notify(const Object& object, void (Listener::*method)(Parameters...), Args&&... args) {
    for (Component* component : object.Components()) {
        auto* listener = dynamic_cast<Listener*>(component);
        if (listener && component->IsRunning()) Guarded([&] { (listener->*method)(args...); });
    }
}

}  // namespace engine
