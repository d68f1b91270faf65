#pragma once

#include <cstdint>

#include "engine/platform/device.h"
#include "framework/core/language.h"
#include "framework/framework.h"

namespace Jov {

// Marks an integer that holds a bundle's index.
using BundleIndexAttribute = int;

// Builds resource, local and remote paths: ROOT [PLATFORM/] [VERSION/] language POSTFIX.
struct PathInfo {
    using Language = Languages::Language;

    static constexpr const char* postfix_bundles = "Bundles";
    static constexpr const char* osx_standalone_unified = "StandaloneOSX";
    static constexpr const char* windows_standalone_unified = "StandaloneWindows";
    static constexpr const char* android_unified = "Android";
    static constexpr const char* ios_unified = "iOS";
    static constexpr const char* separator = "/";
    static constexpr const char* main_project_folder = "main";
    static constexpr std::uint32_t without_version_folder = 4294967295;
    // The folder among the assets for files that are read by their full path.
    static constexpr const char* streaming_assets_folder = "streaming";

    PathInfo() = default;
    PathInfo(std::string prefix, std::string postfix)
        : prefix(std::move(prefix)), postfix(std::move(postfix)) {}
    // A template, or a literal postfix would be taken for the flag.
    PathInfo(std::string postfix, std::same_as<bool> auto unique) : postfix(std::move(postfix)) {
        SetUnique(unique);
    }

    bool IsUnique() const { return prefix != main_project_folder; }
    void SetUnique(bool unique) { prefix = unique ? "" : main_project_folder; }

    // Empty when there is no root. `allow_local_lang`: a language that comes with the app has none.
    std::string GetRoot(Language lang, bool allow_local_lang) const;
    // Here such a language, or `force_local`, keeps only the root's last folder.
    std::string GetRootForResource(Language lang, bool allow_local_lang, bool force_local) const;
    std::string PathResource(Language lang, bool allow_local_lang, bool force_local) const;

    std::string Path(Language lang) const;
    // `allow_editor_redirect` has no effect.
    std::string Path(Language lang, const std::string& platform, const std::string& version,
                     bool allow_editor_redirect) const;
    // `local_root` stands in for a missing root, and then the version is left out.
    std::string Path(Language lang, const std::string& local_root, const std::string& platform,
                     const std::string& version, bool allow_editor_redirect, bool allow_local_lang) const;
    std::string ToString() const;

    bool IsHttps(Language lang, bool allow_local_lang) const;
    bool IsLocal(Language lang, bool allow_local_lang) const { return !IsHttps(lang, allow_local_lang); }

    static std::string GetPlatformFolderName();
    static std::string GetPlatformFolderName(Platform platform);
    // Bundles are cached as CACHE/bundles/FILE NAME/VERSION HASH.
    static void ClearOtherCachedVersions(const std::string& bundle_path, const std::string& version_hash);

    bool operator==(const PathInfo&) const = default;
    std::size_t GetHashCode() const;
    void Describe(Schema& schema);

    std::string prefix;  // "main": the settings' bundle storage
    std::string postfix;
};

}  // namespace Jov
