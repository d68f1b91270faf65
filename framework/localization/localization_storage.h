#pragma once

#include <string>
#include <unordered_map>

#include "engine/audio/sound_clip.h"
#include "framework/core/language.h"
#include "framework/core/safe_event.h"

namespace Jov::Localization {

// The clip store: the voice lines of the loaded language and the clips that all languages share.
class LocalizationStorage {
public:
    virtual ~LocalizationStorage() = default;

    static SafeEvent<Languages::Language>& OnLanguageLoaded();

    virtual void InitLanguage() = 0;  // detects the language
    virtual void InitLanguage(Languages::Language required_lang) = 0;
    virtual Languages::Language GetLoadedLang() const;
    virtual bool IsLanguageReady() const { return loaded_lang != Languages::Language::None; }

    virtual bool TryGetSoundLang(const std::string& name, const SoundClip*& clip) const;
    // While there are no shared clips at all, it succeeds without a clip.
    virtual bool TryGetSoundNonLang(const std::string& name, const SoundClip*& clip) const;
    // Of two clips with one name the first stays, and the second is an error.
    void AddSound(const SoundClip& clip, bool multilanguage);

protected:
    using ClipsByName = std::unordered_map<std::string, const SoundClip*>;  // names in lower case

    void SetReadyLanguage(Languages::Language lang, bool save);
    static void AddSound(const SoundClip& clip, ClipsByName& clips);

    ClipsByName language_sounds;
    ClipsByName nonlanguage_sounds;
    Languages::Language loaded_lang = Languages::Language::None;
};

// Takes the clips from the application's assets.
class LocalizationResources final : public LocalizationStorage {
public:
    static constexpr const char* multilanguage_path = "Sounds/MultiLanguage/";
    static constexpr const char* nonlanguage_path = "Sounds/NonLanguage/";

    LocalizationResources();

    static std::vector<const SoundClip*> VoiceLines(Languages::Language lang);

    void InitLanguage() override;
    void InitLanguage(Languages::Language required_lang) override;

private:
    void InitLanguageSounds(Languages::Language required_lang);
};

}  // namespace Jov::Localization
