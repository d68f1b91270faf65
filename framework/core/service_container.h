#pragma once

#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "framework/framework.h"

// The object that outlives every scene and carries the single services, and the overlay canvas for
// the framework's own screens. Each is made on first use, and again if it was destroyed.
namespace Jov::ServiceContainer {

Object& Container();
UiRect& CanvasContainer();

template <class T>
T& AddComponent() {
    return Container().Add<T>();
}
Object& Instantiate(const Template& original);
// On the service canvas; `add_beginning` draws it below the screens that are there.
Object& InstantiateUI(const Template& original, bool add_beginning = false);

}  // namespace Jov::ServiceContainer
