#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/audio/sound_clip.h"
#include "framework/core/language.h"

namespace RateMePlugin {

namespace RateMeModule {

// What the dialog says in one language.
struct LocalisedData {
    std::string ToString() const;

    const engine::SoundClip* audio = nullptr;
    std::string txt;
};

}  // namespace RateMeModule

// What the dialog says, by language.
class RateMeResources {
public:
    static constexpr char kFolder[] = "RateMeModuleRes/";
    static constexpr char clip_prefix[] = "rateme";

    static RateMeResources LoadResources();

    // Lines of "Language:text"; any other line is passed over.
    void LoadTexts(std::string_view table);
    // Takes the clips that are named "rateme_Language".
    void LoadSounds(const std::vector<const engine::SoundClip*>& clips);

    // The nearest language that has an entry: Russian for its neighbours, and else English.
    Languages::Language GetLang(Languages::Language wanted) const;
    const RateMeModule::LocalisedData* Find(Languages::Language lang) const;

private:
    bool IsLangAvailable(Languages::Language lang) const { return localised_data.contains(lang); }

    std::map<Languages::Language, RateMeModule::LocalisedData> localised_data;
};

}  // namespace RateMePlugin
