#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

// Whole files at a time. Failures throw std::filesystem::error, which names the path.
namespace engine::Files {

inline constexpr std::size_t kLargestRead = 16 << 20;

// Only a regular file, of at most kLargestRead bytes.
std::string Read(const std::filesystem::path& file);
// Whether Read refused the file for its size.
bool IsTooLarge(const std::system_error& error);
// Whenever the process dies or the disk fills, the file holds either its old or its new content.
// The folder must exist. A link at the name is replaced, never written through.
void WriteAtomically(const std::filesystem::path& file, std::string_view content);
// Renames `from` to `to` unless something, even a link to nothing, is at `to`: then false. Checking
// first and renaming after would let a file that appears between the two be lost.
bool RenameIfFree(const std::filesystem::path& from, const std::filesystem::path& to);

// The game's folder (its facts' `folder_name`) below an XDG base folder, or below `fallback` in the
// home folder; else, or without a folder name, empty. A relative base or home counts as none.
std::filesystem::path UserFolder(const char* xdg_variable, const char* fallback);

// A failure as a line shows it: its paths shortened like any value, since an odd environment can make
// one megabytes long, and the system's own reason.
std::string Describe(const std::system_error& error);

}  // namespace engine::Files
