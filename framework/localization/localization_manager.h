#pragma once

#include <memory>
#include <string>

#include "engine/audio/sound_clip.h"
#include "framework/core/language.h"
#include "framework/core/path_info.h"
#include "framework/core/safe_event.h"
#include "framework/core/text_format.h"

namespace Jov::Localization {

class LocalizationStorage;
class LocalizationText;

// The start-up hook, after the first scene: installs the clip store and detects the language.
struct InitLocalization {
    static void Init();
};

}  // namespace Jov::Localization

// Texts and named clips in the current language.
namespace Jov::LocalizationManager {

inline constexpr const char* log_prefix = "LocalizationManager: ";

// With `None` as the target the store detects the language.
void Initialize(std::unique_ptr<Localization::LocalizationStorage> storage_handler,
                Languages::Language target);
Localization::LocalizationStorage* storage();               // none before Initialize
const Localization::LocalizationText* localization_text();  // none until the first table has arrived
Languages::Language loaded_text_lang();

Languages::Language GetLanguage();
void SetLanguage(Languages::Language lang);
// Raised when a language's clips are ready. A table that is downloaded arrives later, unannounced.
SafeEvent<Languages::Language>& OnLanguageLoaded();

// A missing key is an error only if the default is empty.
std::string GetString(const std::string& key, const std::string& defValue = "####");
// By file name in any case, without folder and ending. An unknown name is an error and gives none.
const SoundClip* GetSound(const std::string& name);
// A multilanguage clip lasts until the next language is loaded.
void AddSound(const SoundClip* clip, bool multilanguage);

std::string FileExtension(TextFormat format);
void InitLanguageText(Languages::Language lang);  // for the clip store

// Called once, with the table or none, whether it succeeded, and the language.
using TableResult = Callback<const Localization::LocalizationText*, bool, Languages::Language>;

}  // namespace Jov::LocalizationManager
