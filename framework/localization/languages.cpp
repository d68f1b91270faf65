/*
 * Chooses the language to use and answers questions about the language lists in the settings. The
 * choice falls from the saved language to the device's, then to a related one, then to the main
 * one. The current language and its change event belong to LocalizationManager, and the functions
 * here pass such calls on to it.
 */
#include "framework/localization/languages.h"

#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "framework/core/next_frame_call.h"
#include "framework/core/settings.h"
#include "framework/core/utils.h"
#include "framework/localization/localization_manager.h"

namespace Languages {

using namespace Jov;

namespace {

std::string GetOSLanguage() {
    return NameOf(Device::Facts().language);
}

int IndexIn(const std::vector<Language>& languages, Language lang) {
    const auto found = std::ranges::find(languages, lang);
    return found == languages.end() ? -1 : static_cast<int>(found - languages.begin());
}

}  // namespace

SafeEvent<Language>& OnLangChange() {
    return LocalizationManager::OnLanguageLoaded();
}

const std::vector<Language>& available_languages() {
    return JovSettings::settings().available_languages;
}

bool IsAvailable(Language lang) {
    return IndexIn(available_languages(), lang) >= 0;
}

int IndexOfLocalStorage(Language lang) {
    // None is refused first, so it has no index even if the list contains it.
    return lang == Language::None ? -1 : IndexIn(JovSettings::settings().localized_local_storage, lang);
}

bool IsLocalStorage(Language lang) {
    return IndexOfLocalStorage(lang) >= 0;
}

Language GetOverrideLanguage(Language target) {
    switch (target) {
        case Language::Belarusian:
        case Language::Ukrainian: return Language::Russian;
        case Language::Catalan: return Language::Spanish;
        default: return target;
    }
}

// English wins if it is available or the list is empty, which also keeps front() off an empty
// list. With only Russian and Spanish listed, in that order, the answer is Russian.
Language GetMainLanguage() {
    const auto& available = available_languages();
    return available.empty() || IsAvailable(Language::English) ? Language::English : available.front();
}

Language GetNextLanguage() {
    const auto& available = available_languages();
    const Language current = GetLanguage();
    const int index = IndexIn(available, current);
    // The last language wraps to the first: with two, index 1 gives (1 + 1) % 2 = 0. An empty list
    // gives index -1, so the remainder is never taken by zero.
    return index < 0 ? current : available[(index + 1) % available.size()];
}

Language GetSystemLanguage() {
    const std::string name = GetOSLanguage();
    if (Device::Facts().is_development_build) Log::Info("Device language is " + name);
    // The device's language is matched to Language by name, and a name with no counterpart becomes
    // English.
    return Utils::ToEnum(name, Language::English);
}

// A saved language counts only while it is available, whatever checkAvailable says; the flag
// governs the device's language alone. On a Ukrainian device with English and Russian available,
// true gives Russian and false gives Ukrainian.
Language DetectLanguage(bool checkAvailable) {
    // A saved language that the game does not ship would silence every voice line for good.
    const auto saved = static_cast<Language>(Preferences::GetInt(settings_lang_pref));
    if (saved != Language::None && IsAvailable(saved)) return saved;
    const Language spoken = GetSystemLanguage();
    if (!checkAvailable || IsAvailable(spoken)) return spoken;
    const Language related = GetOverrideLanguage(spoken);
    return IsAvailable(related) ? related : GetMainLanguage();
}

bool IsMuslim() {
    constexpr std::array kNames = {"Arabic", "Albanian", "Bengali", "Indonesian",
                                   "Kyrgyz", "Kazakh",   "Sinhala", "Turkish"};
    // Names are compared exactly, including letter case, so a language can match here without
    // being a value of Language.
    return std::find(kNames.begin(), kNames.end(), GetOSLanguage()) != kNames.end();
}

Language GetLanguage() {
    return LocalizationManager::GetLanguage();
}

std::string GetLanguageName() {
    return NameOf(GetLanguage());
}

void SetLanguage(Language lang) {
    if (Device::Facts().is_development_build) Log::Info("Languages: SetLanguage to " + NameOf(lang));
    LocalizationManager::SetLanguage(lang);
}

void SetLanguageByName(const std::string& lname) {
    const auto lang = ParseEnum<Language>(lname);
    // An unknown or unavailable name changes nothing, whereas SetLanguage passes on whatever it is
    // given.
    if (lang && IsAvailable(*lang)) SetLanguage(*lang);
}

void SaveSetting(Language lang) {
    // The enum's number is what is stored, so renumbering Language would change the meaning of
    // choices already saved.
    Preferences::SetInt(settings_lang_pref, static_cast<int>(lang));
    NextFrameCall::SavePrefs();
}

}  // namespace Languages
