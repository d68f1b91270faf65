#pragma once

#include <filesystem>

#include "framework/core/path_info.h"
#include "framework/localization/localization_manager.h"
#include "framework/localization/localization_text.h"
#include "framework/scenes/loadables.h"

namespace Jov::Localization {

// Fetches one language's table from the assets or, for an https address, from the cache or the network.
// A download is cached for as long as the application's version stays the same.
class LoadableLangText final : public LoadableObject {
public:
    static constexpr const char* cacheFolder = "/CachedText/";
    using LoadResult = LocalizationManager::TableResult;

    // `none` and CSV are refused with an error: such a loadable never calls back.
    LoadableLangText(const PathInfo& path, TextFormat table_format, LoadResult on_done,
                     Languages::Language lang);

    float progress() const override;
    // Empty when the cache folder cannot be made.
    static std::filesystem::path GetCachePath(const std::string& url);

private:
    Routine GetInstruction() override;
    Routine Download(std::filesystem::path cachedPath);
    bool LoadFromResources();
    bool LoadFromCache(const std::filesystem::path& cachedPath);
    bool Deliver(const std::string& text, std::string* fault = nullptr);
    void ReportFailure() const { onDone(nullptr, false, targetLang); }

    TextFormat format = TextFormat::none;
    Languages::Language targetLang = Languages::Language::None;
    LoadResult onDone;
    std::optional<LocalizationText> result;
};

}  // namespace Jov::Localization
