/*
 * Joins a root, optional platform and version folders, a lower-case language name and the postfix
 * into one string. GetRoot decides which root applies, and the other builders and the https test
 * rest on its answer. A root is joined as it stands, without a separator, so it must bring its own
 * trailing slash.
 */
#include "framework/core/path_info.h"

#include "framework/core/settings.h"
#include "framework/core/utils.h"

namespace Jov {
namespace {

std::string LanguagePart(Languages::Language lang) {
    return lang == Languages::Language::None ? "" : Utils::ToLower(NameOf(lang));
}

// A language whose texts come with the application, as the settings list them.
bool IsLocalStorage(Languages::Language lang) {
    return lang != Languages::Language::None &&
           std::ranges::count(JovSettings::settings().localized_local_storage, lang) > 0;
}

std::string AsFolder(const std::string& name) {
    return name.empty() ? name : name + PathInfo::separator;
}

// For "a/b/c/" the last slash is at 5, the search from 4 finds the one at 3, and "c/" is left.
// With no earlier slash rfind gives npos, npos + 1 wraps to 0, and the whole string is kept.
std::string FromLastFolder(const std::string& root) {
    const std::size_t last = root.rfind('/');
    if (last == std::string::npos || last == 0) return root;
    return root.substr(root.rfind('/', last - 1) + 1);
}

std::string UnifiedName(Platform platform) {
    switch (platform) {
        case Platform::MacOS: return PathInfo::osx_standalone_unified;
        case Platform::Windows: return PathInfo::windows_standalone_unified;
        case Platform::iOS: return PathInfo::ios_unified;
        case Platform::Android: return PathInfo::android_unified;
        default: return NameOf(platform);
    }
}

}  // namespace

std::string PathInfo::GetRoot(Language lang, bool allow_local_lang) const {
    // The empty root makes Path switch to its local layout.
    if (allow_local_lang && IsLocalStorage(lang)) return {};
    return IsUnique() ? prefix : JovSettings::settings().global_bundle_storage_path;
}

std::string PathInfo::GetRootForResource(Language lang, bool allow_local_lang, bool force_local) const {
    // False here, so that a language shipped with the application still yields the full root, from
    // which the last folder is then cut.
    const std::string root = GetRoot(lang, false);
    return force_local || (allow_local_lang && IsLocalStorage(lang)) ? FromLastFolder(root) : root;
}

std::string PathInfo::PathResource(Language lang, bool allow_local_lang, bool force_local) const {
    return GetRootForResource(lang, allow_local_lang, force_local) + LanguagePart(lang) + postfix;
}

std::string PathInfo::Path(Language lang) const {
    return Path(lang, GetPlatformFolderName(), JovSettings::settings().global_assets_version_folder(), false);
}

std::string PathInfo::Path(Language lang, const std::string& platform, const std::string& version,
                           bool allow_editor_redirect) const {
    return Path(lang, streaming_assets_folder, platform, version, allow_editor_redirect, true);
}

std::string PathInfo::Path(Language lang, const std::string& local_root, const std::string& platform,
                           const std::string& version, bool /*allow_editor_redirect*/,
                           bool allow_local_lang) const {
    const std::string root = GetRoot(lang, allow_local_lang);
    // With language None and postfix "ui", root "cdn/", platform "iOSBundles" and version "7" give
    // "cdn/iOSBundles/7/ui"; an empty root with local root "streaming" gives
    // "streaming/iOSBundles/ui".
    const std::string folder = root.empty() ? AsFolder(local_root) + AsFolder(platform)
                                            : root + AsFolder(platform) + AsFolder(version);
    return folder + LanguagePart(lang) + postfix;
}

std::string PathInfo::ToString() const {
    return Path(Language::None, "", "", "", false, true);
}

bool PathInfo::IsHttps(Language lang, bool allow_local_lang) const {
    return GetRoot(lang, allow_local_lang).starts_with("https://");
}

std::string PathInfo::GetPlatformFolderName() {
    return GetPlatformFolderName(Utils::GetTargetPlatform());
}

std::string PathInfo::GetPlatformFolderName(Platform platform) {
    return UnifiedName(platform) + postfix_bundles;
}

void PathInfo::ClearOtherCachedVersions(const std::string& bundle_path, const std::string& version_hash) {
    namespace fs = std::filesystem;
    const fs::path name = fs::path(bundle_path).filename();
    // With an empty name or a dot entry the loop would walk the bundles folder itself or its
    // parent and delete what lies there.
    if (name.empty() || name == "." || name == "..") return;
    std::error_code ignored;  // a cache may vanish at any time
    // A folder that cannot be opened gives the end iterator, so the loop does nothing for a bundle
    // that was never cached.
    for (const auto& version : fs::directory_iterator(Device::CacheFolder() / "bundles" / name, ignored)) {
        if (version.path().filename() != version_hash) fs::remove_all(version.path(), ignored);
    }
}

std::size_t PathInfo::GetHashCode() const {
    const std::hash<std::string> hash;
    // Uses the same two fields as operator==, so equal values hash alike.
    return hash(prefix) * 31 + hash(postfix);
}

void PathInfo::Describe(Schema& schema) {
    schema.Optional("prefix", prefix);
    schema.Optional("postfix", postfix);
}

}  // namespace Jov
