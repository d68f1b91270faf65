/*
 * Gives framework components and settings types a second identity by inheritance alone, so
 * behaviour stays that of the base. A class name is in scope from its own declaration on, so a
 * base with the same name has to be written with Jov:: or Localization::.
 */
#pragma once

#include "framework/core/service_fade.h"
#include "framework/core/settings.h"
#include "framework/localization/language_text.h"
#include "framework/ui/click_handlers.h"
#include "framework/ui/dialogue_panel.h"
#include "framework/ui/language_chooser.h"
#include "framework/ui/screen_fitting.h"
#include "framework/ui/service_message.h"
#include "framework/ui/standard_dialogs.h"
#include "framework/ui/warning_panel.h"

// Empty subclasses that a scene may name in place of the framework's own, as "Linker.Alignment".
namespace Jov::Linker {

struct LinkerWarning {};

// Base comes first and stays a public base, so a marked object can be used wherever a Base is
// expected.
template <class Base>
struct Marked : Base {
    // Even an empty struct takes up space as a member.
    LinkerWarning lm;
};

class Alignment : public Marked<Jov::Alignment> {};
class CanvasBlocker : public Marked<Jov::CanvasBlocker> {};
class DialoguePanel : public Marked<Jov::DialoguePanel> {};
class LanguageTextKey : public Marked<Localization::LanguageTextKey> {};
class PausePanel : public Marked<Jov::PausePanel> {};
class PointerClickHandler : public Marked<Jov::PointerClickHandler> {};
class QuitMenu : public Marked<Jov::QuitMenu> {};
class SettingsPanel : public Marked<Jov::DialoguePanel> {};  // a plain panel, not the settings dialog
class SlidingPanel : public Marked<Localization::SlidingPanel> {};
// From here on the classes derive directly and carry no LinkerWarning.
class SmartAspectRatio : public Jov::SmartAspectRatio {};
class ServiceMessage : public Jov::ServiceMessage {};
class WarningPanel : public Jov::WarningPanel {};
class ServiceFade : public Jov::ServiceFade {};
struct EditorJovSettingsData : Jov::EditorJovSettingsData {};
struct ProjectSettingsContainer : JovSettingsData {};

void RegisterComponents();

}  // namespace Jov::Linker
