/*
 * Finds, reads and lists files by relative path under a list of root folders, searched from the
 * newest to the oldest. Read relies on Find, while List merges the names from all roots.
 */
#include "engine/scene/assets.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/errors.h"
#include "engine/core/log.h"

namespace engine::Assets {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path>& Roots() {
    // Made at first use, so that a root can be added even during static initialisation.
    static std::vector<fs::path> roots;
    return roots;
}

bool StaysInside(const fs::path& asset) {
    // Compares whole path parts: "a..b" passes, but "a/../b" is refused although it would end up
    // inside.
    return asset.is_relative() && std::find(asset.begin(), asset.end(), "..") == asset.end();
}

}  // namespace

void AddRoot(fs::path folder) {
    Roots().insert(Roots().begin(), std::move(folder));
}

bool AddRootBesideProgram(const fs::path& folder) {
    std::error_code error;
    // The link names the program's own file, so the working directory does not matter.
    const fs::path root = fs::read_symlink("/proc/self/exe", error).parent_path() / folder;
    if (!fs::is_directory(root, error)) return false;
    AddRoot(root);
    return true;
}

std::optional<fs::path> Find(const std::string& asset) {
    if (!StaysInside(asset)) return std::nullopt;
    std::error_code error;
    for (const fs::path& root : Roots()) {
        if (fs::is_regular_file(root / asset, error)) return root / asset;
    }
    return std::nullopt;
}

std::optional<std::string> Read(const std::string& asset) {
    const auto path = Find(asset);
    if (!path) return std::nullopt;
    std::error_code unknown;
    // When it fails, file_size returns the largest number, so the error must be tested too, and
    // after the call.
    if (fs::file_size(*path, unknown) > kLargestRead && !unknown)
        throw ContentError(fmt::format("{}: larger than {} bytes", asset, kLargestRead));
    std::ifstream file(*path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

std::vector<std::string> List(const std::string& folder, const std::string& ending) {
    if (!StaysInside(folder)) return {};
    // The set sorts the names and keeps one of those found under several roots.
    std::set<std::string> names;
    for (const fs::path& root : Roots()) {
        std::error_code missing_folder;
        // With an error code, a root that lacks the folder gives an empty loop instead of an
        // exception.
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, missing_folder)) {
            const std::string name = entry.path().lexically_relative(root / folder).generic_string();
            if (entry.is_regular_file() && name.ends_with(ending)) {
                names.insert(name.substr(0, name.size() - ending.size()));
            }
        }
    }
    return {names.begin(), names.end()};
}

}  // namespace engine::Assets
