/*
 * Keeps labels in the loaded language: the base class decides when to refresh, and each derived
 * class decides in Translate which key to look up.
 */
#include "framework/localization/language_text.h"

#include "framework/localization/localization_manager.h"

namespace Jov::Localization {

void TranslatedText::OnEnable() {
    // The language may have been loaded before this object was enabled, so waiting for the event
    // is not enough.
    Refresh();
    Listen(LocalizationManager::OnLanguageLoaded(), {this, &TranslatedText::Refresh});
}

void TranslatedText::Refresh() {
    UiText& label = Owner().Require<UiText>();
    label.text = Translate(label.text);
}

void LanguageTextKey::Describe(Schema& schema) {
    schema.Required("text_key", text_key);
    schema.Optional("defaultValue", defaultValue);
}

std::string LanguageTextKey::Translate(const std::string& shown) {
    // Only the authored text may be kept: on later calls the label already shows a translation.
    if (defaultValue.empty()) defaultValue = shown;
    return LocalizationManager::GetString(text_key, defaultValue);
}

void LanguageText::Describe(Schema& schema) {
    schema.Optional("alias", alias);
}

std::string LanguageText::Translate(const std::string&) {
    return LocalizationManager::GetString(NameOf(alias));
}

}  // namespace Jov::Localization
