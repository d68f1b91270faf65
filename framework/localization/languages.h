#pragma once

#include <string>
#include <vector>

#include "framework/core/language.h"
#include "framework/core/safe_event.h"

// Which language the game speaks.
namespace Languages {

inline constexpr const char* settings_lang_pref = "CurrentLanguage";

// The same listeners as LocalizationManager's OnLanguageLoaded.
Jov::SafeEvent<Language>& OnLangChange();

const std::vector<Language>& available_languages();
bool IsAvailable(Language lang);
// Among the languages whose texts come with the application; -1 for any other.
int IndexOfLocalStorage(Language lang);
bool IsLocalStorage(Language lang);

// The language to try for speakers of one that is not available.
Language GetOverrideLanguage(Language target);
Language GetMainLanguage();
Language GetNextLanguage();
Language GetSystemLanguage();
// A saved choice wins, available or not.
Language DetectLanguage(bool checkAvailable);
// Judged by the device's language alone.
bool IsMuslim();

Language GetLanguage();
std::string GetLanguageName();
void SetLanguage(Language lang);
void SetLanguageByName(const std::string& lname);

void SaveSetting(Language lang);  // for the clip store

}  // namespace Languages
