/*
 * Adds the two text components to the registry under the names of their classes and hooks the
 * localization's Init into start-up.
 */
#include "framework/localization/register.h"

#include "framework/core/settings.h"
#include "framework/localization/language_text.h"
#include "framework/localization/localization_manager.h"

namespace Jov {

void RegisterLocalization() {
    Registry::AddComponent<Localization::LanguageText>("LanguageText");
    Registry::AddComponent<Localization::LanguageTextKey>("LanguageTextKey");
    AwakeStatic::AddHook<&Localization::InitLocalization::Init>();
}

}  // namespace Jov
