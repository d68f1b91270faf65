/*
 * Keeps typed values by key in one in-memory store and writes them to a text file on request. Open
 * fills the store through LoadOrSetAside and Parse; the getters and setters then touch memory
 * only, and Save formats the whole map again. The store's `file` decides whether anything reaches
 * the disk, and `changed` whether a save has work to do.
 */
#include "engine/platform/preferences.h"

#include <algorithm>
#include <iomanip>
#include <map>
#include <optional>
#include <sstream>
#include <utility>
#include <variant>

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/trace.h"
#include "engine/platform/files.h"

// The file holds lines such as `int "Money" "120"`. Its last line, `end`, shows that it is whole.
namespace engine::Preferences {
namespace {

namespace fs = std::filesystem;

using Stored = std::variant<int, float, std::string>;
using Values = std::map<std::string, Stored>;

// Indexed by the variant's index(), so the order must be that of the types in Stored. The names
// are also the file's format: renaming one makes older lines of that type unreadable.
constexpr const char* kTypeNames[] = {"int", "float", "text"};
constexpr const char* kFileName = "preferences.txt";

struct Store {
    Values values;
    fs::path file;  // empty: memory only
    bool changed = false;
    bool save_failed = false;
};

Store& TheStore() {
    static Store store;
    return store;
}

std::string TextOf(const Stored& value) {
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

// Quoting escapes quotes and backslashes, so a key or text may hold spaces, quotes or line breaks
// and still be read back by Parse.
std::string Format(const Values& values) {
    std::ostringstream text;
    for (const auto& [key, value] : values) {
        text << kTypeNames[value.index()] << ' ' << std::quoted(key) << ' ' << std::quoted(TextOf(value))
             << '\n';
    }
    return text.str() + "end\n";
}

std::optional<Stored> ParseValue(const std::string& type, const std::string& text) {
    if (type == kTypeNames[0]) return NumberFrom<int>(text);
    if (type == kTypeNames[1]) return NumberFrom<float>(text);
    return type == kTypeNames[2] ? std::optional<Stored>(text) : std::nullopt;
}

// A value that makes no sense costs only its own key.
std::optional<Values> Parse(const std::string& content) {
    // Only reaching `end` returns the values. A file cut off at `int "Money" "12` fails on the
    // missing quote, and one that stops after a full line runs out of words; both give nullopt, so
    // a shortened number is never taken for a real one. If a key occurs twice, the later line
    // wins.
    Values values;
    std::istringstream stream(content);
    for (std::string type, key, text; stream >> type;) {
        if (type == "end") return values;
        if (!(stream >> std::quoted(key) >> std::quoted(text))) break;
        if (const auto value = ParseValue(type, text)) values[key] = *value;
    }
    return std::nullopt;
}

// The nearest part of the folder's path that exists must be a folder, else nothing can be saved.
std::optional<std::string> FolderFault(const fs::path& folder) {
    std::error_code error;
    for (fs::path part = folder; !part.empty(); part = part.parent_path()) {
        const fs::file_type kind = fs::symlink_status(part, error).type();
        // Tested before `error`, which is set for a missing part too. The root is its own parent,
        // so without the check below the walk would never end there.
        if (kind == fs::file_type::not_found) {
            if (part == part.parent_path()) break;
            continue;
        }
        // Such as a name too long for the system.
        if (error) return fmt::format("{}: {}", Log::Shortened(part.string()), error.message());
        // Follows links, so a link to a folder will do.
        if (fs::is_directory(part, error)) return std::nullopt;
        const bool dangling = kind == fs::file_type::symlink && !fs::exists(part, error);
        return fmt::format("{} is {}", Log::Shortened(part.string()),
                           dangling ? "a link to nothing" : "not a folder");
    }
    return std::nullopt;
}

// Never over an earlier copy: each may hold the only record of a child's progress.
fs::path SetAside(const fs::path& file) {
    // The names run preferences.txt.damaged, then .damaged-2, .damaged-3 and so on until one is
    // free. Any failure other than a taken name throws and so ends the loop.
    const std::string first = file.string() + ".damaged";
    fs::path aside = first;
    for (int copy = 2; !Files::RenameIfFree(file, aside); ++copy) aside = first + "-" + std::to_string(copy);
    return aside;
}

// No real save comes near the largest file read, so one beyond it is as damaged as one cut short.
Values LoadOrSetAside(const fs::path& file) {
    if (!fs::exists(file)) return {};
    std::optional<Values> values;
    try {
        values = Parse(Files::Read(file));
    } catch (const std::system_error& error) {
        // Other read failures say nothing about the content, so they go on to Open, which leaves
        // the file where it is.
        if (!Files::IsTooLarge(error)) throw;
    }
    if (values) return *values;
    const fs::path aside = SetAside(file);
    Log::Warning("The saved preferences are damaged; they were set aside as " +
                 Log::Shortened(aside.string()));
    return {};
}

template <class T>
T Get(const std::string& key, const T& fallback) {
    const auto found = TheStore().values.find(key);
    const T* value = found == TheStore().values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

void Set(const std::string& key, Stored value, Trace::Field traced) {
    Store& store = TheStore();
    // Must come before the assignment, which would hide the difference. Has goes first because
    // operator[] would insert a missing key. Setting an equal value of the same type leaves
    // nothing to save.
    store.changed |= !Has(key) || store.values[key] != value;
    store.values[key] = std::move(value);
    Trace::Write("pref", {{"key", key}, std::move(traced)});
}

}  // namespace

fs::path DefaultFolder() {
    return Files::UserFolder("XDG_DATA_HOME", ".local/share");
}

void Open(const fs::path& folder) {
    // Every early way out below leaves this empty store with no file, so Save does nothing. Values
    // not yet saved are dropped here.
    TheStore() = {};
    if (folder.empty()) return Log::Warning("There is no folder for the preferences; nothing will be saved.");
    if (const auto fault = FolderFault(folder))
        return Log::Warning(
            fmt::format("The preferences have no folder: {}; nothing will be saved.", *fault));
    try {
        TheStore() = {LoadOrSetAside(folder / kFileName), folder / kFileName};
    } catch (const std::system_error& error) {
        // The file may be whole, so this run must not write over it.
        Log::Warning(
            fmt::format("The preferences cannot be read; nothing will be saved: {}", Files::Describe(error)));
    }
}

int GetInt(const std::string& key, int fallback) {
    return Get(key, fallback);
}

int GetCount(const std::string& key) {
    constexpr int kMost = 1'000'000'000;
    // A stored -5 reads as 0 and 2,000,000,000 as 1,000,000,000, which leaves an int room for
    // another 1,147,483,647.
    return std::clamp(GetInt(key), 0, kMost);
}

float GetFloat(const std::string& key, float fallback) {
    return Get(key, fallback);
}

std::string GetString(const std::string& key, const std::string& fallback) {
    return Get(key, fallback);
}

bool Has(const std::string& key) {
    return TheStore().values.contains(key);
}

void SetInt(const std::string& key, int value) {
    Set(key, value, {"value", double(value)});
}

void SetFloat(const std::string& key, float value) {
    Set(key, value, {"value", double(value)});
}

void SetString(const std::string& key, std::string value) {
    Set(key, value, {"value", value});
}

void Remove(const std::string& key) {
    TheStore().changed |= TheStore().values.erase(key) > 0;
}

void Clear() {
    TheStore().values.clear();
    // Set even if there was nothing to clear; the next save then writes just the `end` line.
    TheStore().changed = true;
}

void Save() {
    Store& store = TheStore();
    if (store.file.empty() || !store.changed) return;
    try {
        // The folder is made only now, so a run that changes nothing leaves none behind, and
        // WriteAtomically needs it to exist.
        fs::create_directories(store.file.parent_path());
        Files::WriteAtomically(store.file, Format(store.values));
        store.changed = store.save_failed = false;
    } catch (const std::system_error& error) {
        // `changed` stays true, so the next call tries again, silently. A save that succeeds
        // resets the flag, and a later failure warns anew.
        if (std::exchange(store.save_failed, true)) return;
        Log::Warning(fmt::format("The preferences cannot be saved: {}", Files::Describe(error)));
    }
}

}  // namespace engine::Preferences
