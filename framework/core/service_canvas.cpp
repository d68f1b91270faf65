#include "framework/core/service_container.h"

namespace Jov {
namespace {

constexpr Vec2 kReferenceSize{800, 600};
constexpr int kServiceCanvasOrder = 32766;

}  // namespace

Canvas& CanvasConstructor::CreateCanvas(std::string nameObj, Canvas::Space render_mode) {
    auto& canvas = Object::Create(std::move(nameObj)).Add<Canvas>();
    canvas.space = render_mode;
    canvas.scaling = Canvas::Scaling::expand;
    canvas.reference_size = kReferenceSize;
    canvas.Fit();
    return canvas;
}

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
