/*
 * Keeps the shared service object from being destroyed, which would take the services on it along.
 * A failed template search still returns the empty template, for the caller to test.
 */
#include "framework/core/agent_object.h"

namespace Jov {

void AgentBase::Destroy(Object& obj, float delay) {
    if (&obj == &ServiceContainer::Container()) {
        Log::Error("It is impossible to destroy a service container!");
    } else {
        obj.Destroy(delay);
    }
}

Template AgentBase::FindTemplate(const std::string& path, const std::type_info& service) {
    Template found = Template::Find(path);
    if (!found) Log::Warning(Log::TypeName(service) + ": no template was found at the path " + path);
    return found;
}

}  // namespace Jov
