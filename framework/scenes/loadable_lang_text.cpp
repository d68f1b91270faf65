/*
 * Gets a table's text from the assets or, when the identifier is a valid https address, first from
 * the cache folder and then by download. Each source passes its text to Deliver, which parses it
 * and hands the table to onDone. A cache miss is not reported, since the download still follows; a
 * failure of the last source tried is.
 */
#include "framework/scenes/loadable_lang_text.h"

#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/web.h"
#include "engine/scene/assets.h"
#include "framework/core/exceptions.h"
#include "framework/localization/localization_manager.h"

namespace Jov::Localization {

namespace fs = std::filesystem;
using LocalizationManager::FileExtension;

LoadableLangText::LoadableLangText(const PathInfo& path, TextFormat table_format, LoadResult on_done,
                                   Languages::Language lang)
    : LoadableObject(path.PathResource(lang, true, false)) {
    if (table_format == TextFormat::none || table_format == TextFormat::Obsolete) {
        // Returning here leaves format at none and onDone unset.
        Log::Error("LoadableLangText: are not supported text format " + NameOf(table_format));
        return;
    }
    format = table_format;
    targetLang = lang;
    onDone = std::move(on_done);
}

// Nothing is measured: it only shows that time passes.
float LoadableLangText::progress() const {
    // At 12.75 seconds this gives 0.75.
    return static_cast<float>(std::fmod(Time::Now(), 1.0));
}

Routine LoadableLangText::GetInstruction() {
    if (!IsValidURL()) {
        if (!LoadFromResources()) ReportFailure();
        co_return;
    }
    // When the cache folder cannot be made this path is empty. An empty path does not exist, so
    // the load goes on to the network.
    const fs::path cachedPath = GetCachePath(identifier());
    if (LoadFromCache(cachedPath)) co_return;
    const Routine download = Download(cachedPath);
    co_await download;
}

// The path is taken by value because a coroutine keeps its parameters in its own frame, while a
// reference might outlive its target.
Routine LoadableLangText::Download(fs::path cachedPath) {
    const Web::Request request = Web::Get(identifier() + FileExtension(format));
    while (!request.IsDone()) co_await Wait::NextFrame();

    const Web::Response& response = request.Result();
    // A body that does not parse counts as a failure, just like a failed request.
    const bool delivered = !response.Failed() && Deliver(response.body);
    if (!delivered) ReportFailure();
    co_await Wait::NextFrame();

    if (!delivered) co_return;
    // Only text that Deliver has accepted is written, and the callback has already run by then, so
    // an error here costs no more than the cached copy.
    Utils::Try("LoadableLangText: Write cache error:",
               [&] { Files::WriteAtomically(cachedPath, response.body); });
}

// Calls back, but only if the text is a table.
bool LoadableLangText::Deliver(const std::string& text, std::string* fault) {
    // The table stays in a member because onDone receives a pointer into it. That pointer holds
    // until the next Deliver or the end of this object.
    result = LocalizationText::TryParse(text, format, NameOf(targetLang), fault);
    if (result) onDone(&*result, true, targetLang);
    return result.has_value();
}

bool LoadableLangText::LoadFromResources() {
    bool delivered = false;
    Utils::Try("LoadableLangText: could not read resources " + identifier() + "\n", [&] {
        // A language may have no table, but one that the game ships damaged is a fault of its files.
        const std::string file = "text/" + identifier() + FileExtension(format);
        const auto text = Assets::Read(file);
        std::string fault;
        delivered = text && Deliver(*text, &fault);
        if (text && !delivered) Log::Error(Log::Shortened(file) + ": " + fault);
    });
    return delivered;
}

bool LoadableLangText::LoadFromCache(const fs::path& cachedPath) {
    // With an error code, exists() answers false for an unreachable path instead of throwing.
    std::error_code unreachable;
    if (!fs::exists(cachedPath, unreachable)) return false;
    std::string text;
    Utils::Try("LoadableLangText: Read cache error:", [&] { text = Files::Read(cachedPath); });
    if (Deliver(text)) return true;
    // A cached file that gives no table is removed, and the false result sends GetInstruction on
    // to Download.
    Utils::Try("LoadableLangText: Delete cache error:", [&] { fs::remove(cachedPath); });
    return false;
}

fs::path LoadableLangText::GetCachePath(const std::string& url) {
    // Joined as strings because cacheFolder starts with a slash: on POSIX systems the path
    // operator would take it as absolute and drop the device's folder.
    const fs::path folder = Device::CacheFolder().string() + cacheFolder;
    if (!Utils::Try("LoadableLangText", [&] { fs::create_directories(folder); })) return {};
    // With no separator and this ending, no address can name a file outside the folder.
    return folder / (url.substr(url.find_last_of("/\\") + 1) + Device::Facts().version + ".t");
}

}  // namespace Jov::Localization
