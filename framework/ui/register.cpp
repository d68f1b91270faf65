/*
 * Enters the ui components in the `Registry`, each under a string equal to its class name without
 * the namespace.
 */
#include "framework/ui/register.h"

#include "framework/ui/language_chooser.h"
#include "framework/ui/pause_buttons.h"
#include "framework/ui/screen_fitting.h"
#include "framework/ui/service_message.h"
#include "framework/ui/standard_dialogs.h"

namespace Jov {

// The string is written apart from the type, so renaming a class doesn't change the name it is
// registered under. A new component needs a line of its own here.
void RegisterDialogs() {
    Registry::AddComponent<PointerClickHandler>("PointerClickHandler");
    Registry::AddComponent<Alignment>("Alignment");
    Registry::AddComponent<SmartAspectRatio>("SmartAspectRatio");
    Registry::AddComponent<DialoguePanel>("DialoguePanel");
    Registry::AddComponent<CanvasBlocker>("CanvasBlocker");
    Registry::AddComponent<WarningPanel>("WarningPanel");
    Registry::AddComponent<ServiceMessage>("ServiceMessage");
    Registry::AddComponent<PausePanel>("PausePanel");
    Registry::AddComponent<QuitMenu>("QuitMenu");
    Registry::AddComponent<SettingsPanel>("SettingsPanel");
    Registry::AddComponent<QualitySettingsMenu>("QualitySettingsMenu");
    Registry::AddComponent<PauseButton>("PauseButton");
    Registry::AddComponent<PauseToggleButton>("PauseToggleButton");
    // The names leave out `Localization`, so these three share one flat set of names with the
    // others.
    Registry::AddComponent<Localization::LangButton>("LangButton");
    Registry::AddComponent<Localization::LangToggle>("LangToggle");
    Registry::AddComponent<Localization::SlidingPanel>("SlidingPanel");
}

}  // namespace Jov
