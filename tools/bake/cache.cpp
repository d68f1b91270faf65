/*
 * Reads and writes whole files, and keeps finished bakes in folders named by a digest of their
 * input. Whatever is written first takes shape under a name of this process and is then renamed,
 * so other builds don't meet half of it under its final name. Fetch renews an entry's time, and
 * Store drops the entries whose time is oldest.
 */
#include "tools/bake/cache.h"

#include <glib.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace bake {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kEntriesPerSheet = 6;

fs::path Aside(const fs::path& path) {
    return path.string() + "." + std::to_string(getpid());
}

}  // namespace

std::string ReadFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream bytes;
    // Inserting a buffer that yields no characters sets the fail bit, so an empty file throws too.
    if (!(bytes << stream.rdbuf())) throw std::runtime_error(file.string() + ": cannot be read");
    return std::move(bytes).str();
}

// The index sorts after its atlas, so the build never finds it alone.
void WriteFiles(const Files& files, const fs::path& folder) {
    for (const auto& [name, content] : files) {
        const fs::path file = folder / name;
        fs::create_directories(file.parent_path());
        // The flush belongs to the test: a write error has to show before the rename replaces the
        // old file.
        if (!(std::ofstream(Aside(file), std::ios::binary) << content << std::flush)) {
            throw std::runtime_error(file.string() + ": cannot be written");
        }
        fs::rename(Aside(file), file);
    }
}

Cache::Cache(const std::string& sheet, const std::string& svg) {
    // With the version in the key, a changed baker misses the entries of the former one.
    const std::string key = BAKER_VERSION + svg;
    gchar* digest = g_compute_checksum_for_string(G_CHECKSUM_SHA1, key.data(), std::ssize(key));
    entry_ = fs::path(g_get_user_cache_dir()) / "little-garage-bake" / (sheet + ".svg") / digest;
    g_free(digest);
}

std::optional<Files> Cache::Fetch() const {
    try {
        Files files;
        // Throws if there is no such entry, which the catch turns into a plain miss.
        for (const auto& file : fs::recursive_directory_iterator(entry_)) {
            if (file.is_regular_file()) files[file.path().lexically_relative(entry_)] = ReadFile(file);
        }
        // Also fails if another build dropped the entry meanwhile.
        fs::last_write_time(entry_, fs::file_time_type::clock::now());
        return files.empty() ? std::nullopt : std::optional(files);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void Cache::Store(const Files& files) const {
    try {
        WriteFiles(files, Aside(entry_));
        // Fails if another build has meanwhile stored a filled entry of this name; the catch then
        // removes this copy.
        fs::rename(Aside(entry_), entry_);
        DropOldEntries();
    } catch (const std::exception&) {
        std::error_code ignored;
        fs::remove_all(Aside(entry_), ignored);
    }
}

void Cache::DropOldEntries() const {
    std::multimap<fs::file_time_type, fs::path> by_age;
    for (const auto& entry : fs::directory_iterator(entry_.parent_path())) {
        by_age.emplace(entry.last_write_time(), entry.path());
    }
    for (; by_age.size() > kEntriesPerSheet; by_age.erase(by_age.begin())) {
        const fs::path& oldest = by_age.begin()->second;
        // Renamed before it is removed, so the entry vanishes from its name in one step.
        fs::rename(oldest, Aside(oldest));
        fs::remove_all(Aside(oldest));
    }
}

}  // namespace bake
