/*
 * Makes the service canvas on demand and places screens under it; the handle is tested on each
 * access, so a destroyed canvas is built anew.
 */
#include "framework/core/canvas_constructor.h"
#include "framework/core/service_container.h"

namespace Jov {
namespace {

constexpr int kServiceCanvasOrder = 32766;

Handle<UiRect> canvas_container;

void CheckCanvas() {
    if (canvas_container) return;
    Canvas& canvas = CanvasConstructor::CreateCanvas("ServiceCanvas");
    canvas.order = kServiceCanvasOrder;
    // The container survives scene switches, and as its child the canvas does too.
    canvas.Owner().SetParent(&ServiceContainer::Container(), Object::Keep::LocalPlacement);
    canvas_container = &UiRect::Of(canvas.Owner());
}

}  // namespace

UiRect& ServiceContainer::CanvasContainer() {
    CheckCanvas();
    return *canvas_container;
}

Object& ServiceContainer::InstantiateUI(const Template& original, bool add_beginning) {
    Object& screen = original.Instantiate(&CanvasContainer().Owner());
    if (add_beginning) screen.SetSiblingIndex(0);
    return screen;
}

}  // namespace Jov
