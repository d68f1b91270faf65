#pragma once

#include <filesystem>
#include <optional>

#include "tools/bake/atlas.h"

namespace bake {

std::string ReadFile(const std::filesystem::path& file);
void WriteFiles(const Files& files, const std::filesystem::path& folder);

// The latest bakes of a sheet, in the user's cache folder, shared by all build folders. It is only a
// short cut: whatever goes wrong with it, the sheet is baked.
class Cache {
public:
    Cache(const std::string& sheet, const std::string& svg);

    std::optional<Files> Fetch() const;
    void Store(const Files& files) const;

private:
    void DropOldEntries() const;

    std::filesystem::path entry_;
};

}  // namespace bake
