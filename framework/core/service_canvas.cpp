#include "framework/core/canvas_constructor.h"
#include "framework/core/service_container.h"

namespace Jov {
namespace {

constexpr int kServiceCanvasOrder = 32766;

}  // namespace

UiRect& ServiceContainer::CanvasContainer() {
    static Handle<UiRect> canvas_container;
    if (!canvas_container) {
        Canvas& canvas = CanvasConstructor::CreateCanvas("ServiceCanvas");
        canvas.order = kServiceCanvasOrder;
        canvas.Owner().SetParent(&Container(), Object::Keep::LocalPlacement);
        canvas_container = &UiRect::Of(canvas.Owner());
    }
    return *canvas_container;
}

Object& ServiceContainer::InstantiateUI(const Template& original, bool add_beginning) {
    Object& screen = original.Instantiate(&CanvasContainer().Owner());
    if (add_beginning) screen.SetSiblingIndex(0);
    return screen;
}

}  // namespace Jov
