/*
 * Names the interface's components for the scene registry, installs the touch layer, and
 * rearranges the interface once a frame.
 */
#include "engine/ui/register.h"

#include "engine/core/roster.h"
#include "engine/scene/registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"

namespace engine {

// The strings are the names under which the registry knows the types, so renaming one breaks the
// scenes that use it.
void RegisterUi() {
    Registry::AddComponent<UiRect>("UiRect");
    Registry::AddComponent<Canvas>("Canvas");
    Registry::AddComponent<CanvasGroup>("CanvasGroup");
    Registry::AddComponent<UiClip>("UiClip");
    Registry::AddComponent<UiImage>("UiImage");
    Registry::AddComponent<UiText>("UiText");
    Registry::AddComponent<Button>("Button");
    Registry::AddComponent<Toggle>("Toggle");
    Registry::AddComponent<ToggleGroup>("ToggleGroup");
    Registry::AddComponent<Slider>("Slider");
    Registry::AddComponent<InputField>("InputField");
    Registry::AddComponent<ScrollView>("ScrollView");
    Registry::AddComponent<LayoutGroup>("LayoutGroup");
    Registry::AddComponent<PointerRayCaster>("PointerRayCaster");
    PointerEvents::Install();
}

void ArrangeUi() {
    // Canvases come first, because fitting one can resize rectangles that the layouts then
    // measure.
    for (Canvas* canvas : Roster<Canvas>::All()) canvas->Fit();
    for (LayoutGroup* group : Roster<LayoutGroup>::All()) group->Arrange();
}

}  // namespace engine
