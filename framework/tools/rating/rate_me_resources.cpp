/*
 * Builds the table of dialog words by language from a text file and a set of sound clips. Both
 * loaders cut their input with TakeUntil, turn the key into a language with ParseLanguage and fill
 * the same map entry, so either may run first and a later duplicate replaces an earlier one.
 */
#include "framework/tools/rating/rate_me_resources.h"

#include <fmt/format.h>

#include "engine/scene/assets.h"

namespace RateMePlugin {
namespace {

using namespace engine;
using Languages::Language;
using RateMeModule::LocalisedData;

// By its name or its number.
std::optional<Language> ParseLanguage(std::string_view key) {
    for (const Language lang : EnumValues<Language>()) {
        if (key == NameOf(lang) || key == std::to_string(static_cast<int>(lang))) return lang;
    }
    return std::nullopt;
}

// Takes the text up to the first of the separators off the front, and drops that separator.
std::string_view TakeUntil(std::string_view& text, std::string_view separators) {
    // Without a separator the head is the whole text, and the min keeps the removal within its
    // size, leaving the text empty.
    const std::string_view head = text.substr(0, text.find_first_of(separators));
    text.remove_prefix(std::min(head.size() + 1, text.size()));
    return head;
}

}  // namespace

std::string RateMeModule::LocalisedData::ToString() const {
    return "[audio = " + (audio ? audio->Name() : "null") + "], [txt = " + txt + "]";
}

RateMeResources RateMeResources::LoadResources() {
    RateMeResources resources;
    resources.LoadTexts(Assets::Read(fmt::format("text/{}RateMeText.txt", kFolder)).value_or(""));
    resources.LoadSounds(SoundClip::FindAll(kFolder));
    return resources;
}

void RateMeResources::LoadTexts(std::string_view table) {
    while (!table.empty()) {
        // A "\r\n" ending yields an extra empty line, which the colon check drops.
        std::string_view line = TakeUntil(table, "\r\n");
        if (line.find(':') == std::string_view::npos) continue;
        // Only the first colon splits: "English:Note: hi" gives the text "Note: hi".
        if (const auto lang = ParseLanguage(TakeUntil(line, ":"))) localised_data[*lang].txt = line;
    }
}

void RateMeResources::LoadSounds(const std::vector<const SoundClip*>& clips) {
    for (const SoundClip* clip : clips) {
        std::string_view name = clip->Name();
        if (TakeUntil(name, "_") != clip_prefix) continue;
        // Anything after a second underscore is ignored, so "rateme_English_2" counts as English.
        if (const auto lang = ParseLanguage(TakeUntil(name, "_"))) localised_data[*lang].audio = clip;
    }
}

// English is returned even when it has no entry, so the result still has to go through Find.
Language RateMeResources::GetLang(Language wanted) const {
    if (IsLangAvailable(wanted)) return wanted;
    const bool knows_russian = wanted == Language::Ukrainian || wanted == Language::Belarusian;
    return knows_russian && IsLangAvailable(Language::Russian) ? Language::Russian : Language::English;
}

const LocalisedData* RateMeResources::Find(Language lang) const {
    return IsLangAvailable(lang) ? &localised_data.at(lang) : nullptr;
}

}  // namespace RateMePlugin
