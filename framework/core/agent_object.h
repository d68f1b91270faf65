#pragma once

#include "framework/core/service_container.h"

namespace Jov {

// What all single services share whatever their class.
class AgentBase : public Component {
public:
    using Component::Destroy;
    // Refuses the service object itself.
    static void Destroy(Object& obj, float delay = 0);

protected:
    // Warns when there is none.
    static Template FindTemplate(const std::string& path, const std::type_info& service);
};

// Base of a single service T: the first component to be created is `agent`, later ones remove
// themselves. A subclass with a creation step of its own begins it with `if (!BecomeAgent()) return;`.
template <class T>
class AgentObject : public AgentBase {
public:
    static inline Handle<T> agent;

protected:
    void OnCreate() override { BecomeAgent(); }

    bool BecomeAgent() {
        if (agent) {
            Destroy();
            return false;
        }
        agent = static_cast<T*>(this);
        return true;
    }

    // Each makes the agent if there is none: on the service object, from a template below that
    // object, or from a template on the service canvas. False: there is no such template.
    static T& CheckAgent() { return agent ? *agent : ServiceContainer::AddComponent<T>(); }
    static bool CheckAgent(const std::string& path) {
        if (agent) return true;
        const Template original = FindTemplate(path, typeid(T));
        if (original) ServiceContainer::Instantiate(original);
        return bool(original);
    }
    static bool CheckUIAgent(const std::string& path, bool add_beginning = false) {
        if (agent) return true;
        const Template original = FindTemplate(path, typeid(T));
        if (original) ServiceContainer::InstantiateUI(original, add_beginning);
        return bool(original);
    }
};

}  // namespace Jov
