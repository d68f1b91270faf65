/*
 * Puts the component classes of the Linker namespace into the component registry, each under its
 * own class name behind the prefix "Linker.".
 */
#include "framework/scenes/linker.h"

namespace Jov::Linker {

// The two settings structs of the namespace are not registered here. Scenes refer to these
// strings, so changing one cuts off the scenes that use it.
void RegisterComponents() {
    Registry::AddComponent<Alignment>("Linker.Alignment");
    Registry::AddComponent<CanvasBlocker>("Linker.CanvasBlocker");
    Registry::AddComponent<DialoguePanel>("Linker.DialoguePanel");
    Registry::AddComponent<LanguageTextKey>("Linker.LanguageTextKey");
    Registry::AddComponent<PausePanel>("Linker.PausePanel");
    Registry::AddComponent<PointerClickHandler>("Linker.PointerClickHandler");
    Registry::AddComponent<QuitMenu>("Linker.QuitMenu");
    Registry::AddComponent<SettingsPanel>("Linker.SettingsPanel");
    Registry::AddComponent<SlidingPanel>("Linker.SlidingPanel");
    Registry::AddComponent<SmartAspectRatio>("Linker.SmartAspectRatio");
    Registry::AddComponent<ServiceMessage>("Linker.ServiceMessage");
    Registry::AddComponent<WarningPanel>("Linker.WarningPanel");
    Registry::AddComponent<ServiceFade>("Linker.ServiceFade");
}

}  // namespace Jov::Linker
