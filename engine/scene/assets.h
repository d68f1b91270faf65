#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The read-only files that come with the game, addressed by relative path: "scenes/Hangar.yaml".
namespace engine::Assets {

// A root added later hides the same paths in earlier ones.
void AddRoot(std::filesystem::path folder);
// Adds the folder of that name beside the running program; false if there is none.
bool AddRootBesideProgram(const std::filesystem::path& folder);

// None for a missing file and for a path that leaves the roots.
std::optional<std::filesystem::path> Find(const std::string& asset);
// No asset comes near it; a larger file is damaged.
inline constexpr std::uintmax_t kLargestRead = 64 << 20;
// Throws ContentError for a file larger than kLargestRead.
std::optional<std::string> Read(const std::string& asset);
// The files in and below a folder that have this ending, as sorted paths relative to the folder
// and without the ending.
std::vector<std::string> List(const std::string& folder, const std::string& ending);

}  // namespace engine::Assets
