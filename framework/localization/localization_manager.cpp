/*
 * Gives the game its translated strings and sounds. Initialize installs a storage, which handles
 * the sounds and the current language, while text tables arrive separately through the load_table
 * hook and end up in loaded_text. Until these are in place, lookups return a default or null, and
 * calls that come too early are logged. The state is shared by the whole program and lasts until
 * it is replaced.
 */
#include "framework/localization/localization_manager.h"

#include "framework/core/settings.h"
#include "framework/localization/hooks.h"
#include "framework/localization/languages.h"
#include "framework/localization/localization_storage.h"
#include "framework/localization/localization_text.h"

namespace Jov {

using Languages::Language;
using namespace Localization;

void InitLocalization::Init() {
    // Done has to come first: when it throws, no storage is installed, and calls that need one
    // only log an error.
    AwakeStatic::Done();
    LocalizationManager::Initialize(std::make_unique<LocalizationResources>(), Language::None);
}

namespace LocalizationManager {
namespace {

constexpr const char* earlyTryMessage =
    "Resources are still being analyzed. "
    "Everything should be ready during the transition from the initialization scene.";

std::unique_ptr<LocalizationStorage> installed_storage;
std::optional<LocalizationText> loaded_text;
bool no_table_coming = false;  // the main language's table failed: asking now is not too early

void LogTooEarly(std::string_view attempt, const std::string& name) {
    Log::Error(fmt::format("{}You try to {} [{}] early. {}", log_prefix, attempt, name, earlyTryMessage));
}

bool AreTablesOn() {
    return JovSettings::settings().locale_text_format != TextFormat::none;
}

// A failure leaves the table already loaded in place and asks for the main language instead. If
// Russian fails and English is the main language, English is requested; if English fails too,
// nothing more is requested, so the fallback cannot loop. The result is read only on success.
void ResultLoadTextHandler(const LocalizationText* result, bool successfully, Language lang) {
    if (successfully) {
        loaded_text = *result;
        loaded_text->loaded_lang = lang;
        return;
    }
    if (lang != Languages::GetMainLanguage()) InitLanguageText(Languages::GetMainLanguage());
    // From here on GetString returns defaults without logging an error, since no table is on its
    // way.
    no_table_coming = lang == Languages::GetMainLanguage();
    Log::Warning(fmt::format("{}Text file for {} not found !", log_prefix, NameOf(lang)));
}

}  // namespace

void Initialize(std::unique_ptr<LocalizationStorage> storage_handler, Language target) {
    installed_storage = std::move(storage_handler);
    // The storage must be installed before this line, which reaches it through storage(). None
    // leaves the choice of language to the storage.
    target == Language::None ? storage()->InitLanguage() : storage()->InitLanguage(target);
}

LocalizationStorage* storage() {
    return installed_storage.get();
}

// The pointer leads into loaded_text, so the next table to load overwrites what it points to.
const LocalizationText* localization_text() {
    return loaded_text ? &*loaded_text : nullptr;
}

Language loaded_text_lang() {
    return loaded_text ? loaded_text->loaded_lang : Language::None;
}

Language GetLanguage() {
    // Before there is a storage this is a guess, and it may name a language that is not available.
    return storage() ? storage()->GetLoadedLang() : Languages::DetectLanguage(false);
}

void SetLanguage(Language lang) {
    if (!storage()) return LogTooEarly("set the language", NameOf(lang));
    storage()->InitLanguage(lang);
}

SafeEvent<Language>& OnLanguageLoaded() {
    return LocalizationStorage::OnLanguageLoaded();
}

// A loaded table answers first, even if the tables are now off. Without one the caller gets
// defValue, and an error is logged only while a table can still be expected.
std::string GetString(const std::string& key, const std::string& defValue) {
    if (loaded_text) return loaded_text->Get(key, defValue);
    if (AreTablesOn() && !no_table_coming) LogTooEarly("get the string", key);
    return defValue;
}

const SoundClip* GetSound(const std::string& name) {
    const SoundClip* clip = nullptr;
    if (!storage()) {
        LogTooEarly("get the AudioClip", name);
    } else if (!storage()->TryGetSoundLang(name, clip) && !storage()->TryGetSoundNonLang(name, clip)) {
        Log::Error(fmt::format("{}Sound [{}] not found!", log_prefix, name));
    }
    return clip;
}

void AddSound(const SoundClip* clip, bool multilanguage) {
    // The null test comes first because the message for a missing storage reads the clip's name.
    if (!clip) return Log::Error(fmt::format("{}You try to add the NULL AudioClip", log_prefix));
    if (!storage()) return LogTooEarly("add the AudioClip", clip->Name());
    storage()->AddSound(*clip, multilanguage);
}

std::string FileExtension(TextFormat format) {
    switch (format) {
        case TextFormat::JsonSingleRoot:
        case TextFormat::JsonSeveralRoot: return ".json";
        case TextFormat::XmlSingleRoot:
        case TextFormat::XmlSeveralRoot: return ".xml";
        // Both none and Obsolete end up here and get no extension.
        default: return "";
    }
}

void InitLanguageText(Language lang) {
    const auto load_table = LocalizationHooks::load_table;
    // Nothing is requested if the hook is empty, the tables are off or this language's table is
    // already in. The last case also spares the fallback a reload of the main language.
    if (!load_table || !AreTablesOn() || (loaded_text && loaded_text->loaded_lang == lang)) return;
    const auto& settings = JovSettings::settings();
    load_table(settings.localized_text_path, settings.locale_text_format, &ResultLoadTextHandler, lang);
}

}  // namespace LocalizationManager
}  // namespace Jov
