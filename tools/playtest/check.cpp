/*
 * Checks all listed skeletons, scenes and templates and then the voice lines, and ends the
 * session. The voice check gathers the lines of every available language and logs each one that
 * some language lacks; a line that none of them has goes unnoticed.
 */
#include "engine/animation/skeleton_data.h"
#include "engine/scene/assets.h"
#include "engine/scene/stage.h"
#include "engine/scene/template.h"
#include "framework/core/utils.h"
#include "framework/localization/languages.h"
#include "framework/localization/localization_storage.h"
#include "tools/playtest/commands.h"

namespace playtest {
namespace {

using Languages::Language;

std::set<std::string> VoiceLineNames(Language lang) {
    std::set<std::string> names;
    for (const SoundClip* clip : Jov::Localization::LocalizationResources::VoiceLines(lang)) {
        // Lower case, so that names which differ only in case count as the same line.
        names.insert(Jov::Utils::ToLower(clip->Name()));
    }
    // This clip carries the language in its own name, so it is entered under one shared name that
    // can be compared across languages.
    if (SoundClip::Find("RateMeModuleRes/rateme_" + NameOf(lang))) names.insert("rateme");
    return names;
}

// No language borrows another's voice, so a line that one lacks would be silence for its players.
void CheckVoiceLines() {
    std::set<std::string> all_lines;
    for (const Language lang : Languages::available_languages()) all_lines.merge(VoiceLineNames(lang));
    for (const Language lang : Languages::available_languages()) {
        const auto spoken = VoiceLineNames(lang);
        for (const std::string& line : all_lines) {
            if (!spoken.contains(line))
                Log::Error(fmt::format("{} lacks the voice line \"{}\"", NameOf(lang), line));
        }
    }
}

}  // namespace

int Check(Session& session) {
    for (const std::string& name : Assets::List("skeletons", ".yaml")) CheckSkeleton(name);
    for (const std::string& scene : Assets::List("scenes", ".yaml")) Stage::Check(scene);
    for (const std::string& path : Assets::List("templates", ".yaml")) Template::Find(path).Check();
    CheckVoiceLines();
    return session.Finish(true);
}

}  // namespace playtest
