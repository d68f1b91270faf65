#include "framework/core/service_container.h"

namespace Jov::ServiceContainer {

Object& Container() {
    static Handle<Object> container;
    if (!container) {
        container = &Object::Create("ServiceContainer");
        container->KeepAcrossScenes();
        // Only a landmark: the engine delivers pointer events without any component.
        Object::Create("EventSystem", container.Get());
    }
    return *container;
}

Object& Instantiate(const Template& original) {
    return original.Instantiate(&Container());
}

}  // namespace Jov::ServiceContainer
