#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Whole files at a time. Failures throw std::system_error.
namespace engine::Files {

inline constexpr std::size_t kLargestRead = 16 << 20;

// Only a regular file, of at most kLargestRead bytes.
std::string Read(const std::filesystem::path& file);
// Whenever the process dies or the disk fills, the file holds either its old or its new content.
// The folder must exist. A link at the name is replaced, never written through.
void WriteAtomically(const std::filesystem::path& file, std::string_view content);

// The game's folder (its facts' `folder_name`) below an XDG base folder, or below `fallback` in the
// home folder; else, or without a folder name, empty. A relative base or home counts as none.
std::filesystem::path UserFolder(const char* xdg_variable, const char* fallback);

}  // namespace engine::Files
