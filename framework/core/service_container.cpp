#include "framework/core/service_container.h"

namespace Jov::ServiceContainer {
namespace {

Handle<Object> container;

void CheckContainer() {
    if (container) return;
    container = &Object::Create("ServiceContainer");
    container->KeepAcrossScenes();
    // Only a landmark: the engine delivers pointer events without any component.
    Object::Create("EventSystem", container.Get());
}

}  // namespace

Object& Container() {
    CheckContainer();
    return *container;
}

Object& Instantiate(const Template& original) {
    return original.Instantiate(&Container());
}

}  // namespace Jov::ServiceContainer
