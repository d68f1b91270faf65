/*
 * Holds clips by lower-case name in two maps, one refilled for each language and one shared by
 * all, and carries out the change of language. A load empties the first map, fills it from the
 * language's folder and ends in SetReadyLanguage, which sets the language, has its texts prepared
 * and tells the listeners. The maps store plain pointers and own nothing, so a clip has to outlive
 * its entry.
 */
#include "framework/localization/localization_storage.h"

#include "engine/platform/device.h"
#include "framework/core/utils.h"
#include "framework/localization/languages.h"
#include "framework/localization/localization_manager.h"

namespace Jov::Localization {

using Languages::Language;
using LocalizationManager::log_prefix;

namespace {

bool TryFind(const auto& clips, const std::string& name, const SoundClip*& clip) {
    const auto found = clips.find(Utils::ToLower(name));
    clip = found == clips.end() ? nullptr : found->second;
    return clip != nullptr;
}

}  // namespace

SafeEvent<Language>& LocalizationStorage::OnLanguageLoaded() {
    // One list for the whole program, so listeners stay subscribed whichever store is installed.
    static SafeEvent<Language> listeners;
    return listeners;
}

Language LocalizationStorage::GetLoadedLang() const {
    return loaded_lang == Language::None ? Languages::DetectLanguage(false) : loaded_lang;
}

bool LocalizationStorage::TryGetSoundLang(const std::string& name, const SoundClip*& clip) const {
    return TryFind(language_sounds, name, clip);
}

bool LocalizationStorage::TryGetSoundNonLang(const std::string& name, const SoundClip*& clip) const {
    return TryFind(nonlanguage_sounds, name, clip) || nonlanguage_sounds.empty();
}

void LocalizationStorage::AddSound(const SoundClip& clip, bool multilanguage) {
    AddSound(clip, multilanguage ? language_sounds : nonlanguage_sounds);
}

void LocalizationStorage::AddSound(const SoundClip& clip, ClipsByName& clips) {
    // emplace leaves an existing entry as it is, and "Click" and "click" count as one name.
    if (clips.emplace(Utils::ToLower(clip.Name()), &clip).second) return;
    Utils::LogException(ArgumentException("A clip of that name is already there.", "clip"),
                        fmt::format("{}Can't add sound [{}]", log_prefix, clip.Name()));
}

void LocalizationStorage::SetReadyLanguage(Language lang, bool save) {
    // Set first, so that a listener, called last, finds the new language already in place and
    // IsLanguageReady true.
    loaded_lang = lang;
    LocalizationManager::InitLanguageText(lang);
    if (save) Languages::SaveSetting(lang);
    OnLanguageLoaded().Invoke(lang);
}

LocalizationResources::LocalizationResources() {
    for (const SoundClip* clip : SoundClip::FindAll(nonlanguage_path)) AddSound(*clip, nonlanguage_sounds);
}

std::vector<const SoundClip*> LocalizationResources::VoiceLines(Language lang) {
    return SoundClip::FindAll(multilanguage_path + NameOf(lang) + "/");
}

void LocalizationResources::InitLanguage() {
    InitLanguageSounds(Languages::DetectLanguage(true));
}

void LocalizationResources::InitLanguage(Language required_lang) {
    // Asking again for the loaded language reloads nothing and raises no event.
    if (required_lang == loaded_lang) return;
    if (Languages::IsAvailable(required_lang)) return InitLanguageSounds(required_lang);
    Log::Error(fmt::format("{}Language are not available for project {}", log_prefix, NameOf(required_lang)));
}

void LocalizationResources::InitLanguageSounds(Language required_lang) {
    // Must come before the new clips: a line left from the old language would win over the new one
    // of the same name.
    language_sounds.clear();
    const std::vector<const SoundClip*> voice_lines = VoiceLines(required_lang);
    if (Device::Facts().is_development_build) {
        Log::Info(
            fmt::format("{}Initialization localization resources for {}", log_prefix, NameOf(required_lang)));
    }
    for (const SoundClip* clip : voice_lines) AddSound(*clip, language_sounds);
    SetReadyLanguage(required_lang, true);
}

}  // namespace Jov::Localization
