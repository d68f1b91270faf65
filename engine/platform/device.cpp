/*
 * Keeps what the game knows of the device it runs on, in one shared DeviceFacts. ReadFromSystem
 * fills in part of it from the environment and the system, while the queries read whatever it
 * holds at that moment. Cache folder, sleep timeout and quality level are handled beside it.
 */
#include "engine/platform/device.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "engine/platform/files.h"

namespace engine::Device {
namespace {

namespace fs = std::filesystem;

// In the order of DeviceLanguage.
constexpr std::string_view kLanguageCodes[] = {"af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl",
                                               "en", "et", "fo", "fi", "fr", "de", "el", "he", "hu", "is",
                                               "id", "it", "ja", "ko", "lv", "lt", "nb", "pl", "pt", "ro",
                                               "ru", "hr", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi"};
// A code's index is its DeviceLanguage value, so the two must change together. The check catches a
// differing count but not a differing order.
static_assert(std::size(kLanguageCodes) == std::size_t(DeviceLanguage::ChineseSimplified));

int sleep_timeout = kSystemSleepTimeout;
int levels_below_best = 0;

// Makes a folder of its own and removes it with its contents on destruction. As a static in
// CacheFolder it is made on first need and lasts until the program exits.
struct TemporaryFolder {
    TemporaryFolder() {
        std::error_code ignored;
        const std::string& game = Facts().folder_name;
        std::string name = fs::temp_directory_path(ignored) / ((game.empty() ? "game" : game) + "-XXXXXX");
        // mkdtemp writes the chosen letters over the X's in `name`, so the path can only be taken
        // afterwards. If it fails, `made` keeps the destructor from deleting a folder that isn't
        // ours.
        made = mkdtemp(name.data()) != nullptr;
        path = name;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        if (made) fs::remove_all(path, ignored);
    }

    fs::path path;
    bool made;
};

std::string_view UserLocale() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        // A variable that is set but empty counts as missing, and the next one is tried. The view
        // points into the environment itself, so it should be used before that changes.
        if (const char* value = std::getenv(variable); value && *value) return value;
    }
    return {};
}

int ProcessorMegahertz() {
    int kilohertz = 0;
    // The file gives kilohertz, so 3600000 becomes 3600. If it can't be read, the result is 0.
    std::ifstream("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq") >> kilohertz;
    return kilohertz / 1000;
}

int BestQuality() {
    return static_cast<int>(QualityNames().size()) - 1;
}

}  // namespace

DeviceFacts& Facts() {
    static DeviceFacts facts{.version = GAME_VERSION, .engine_version = GAME_VERSION};
    return facts;
}

void ReadFromSystem() {
    DeviceFacts& facts = Facts();
    facts.language = LanguageOfLocale(UserLocale());
    facts.cache_folder = Files::UserFolder("XDG_CACHE_HOME", ".cache");
    if (utsname system{}; uname(&system) == 0) {
        facts.operating_system = std::string(system.sysname) + " " + system.release;
    }
    facts.processor_count = static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN));
    facts.processor_mhz = ProcessorMegahertz();
    // Multiplies in 64 bits, as the byte count outgrows 32; the shift then turns bytes into
    // megabytes. 2097152 pages of 4096 bytes give 8192.
    facts.memory_mb = static_cast<int>(std::int64_t{sysconf(_SC_PHYS_PAGES)} * sysconf(_SC_PAGESIZE) >> 20);
}

DeviceLanguage LanguageOfLocale(std::string_view locale) {
    // Only the part before the first separator counts: "de_DE.UTF-8" becomes "de", at index 15,
    // and a list such as "de:en" gives its first entry. A text without a separator is compared
    // whole, and one not in the table, such as "C", gives Unknown.
    const auto found = std::ranges::find(kLanguageCodes, locale.substr(0, locale.find_first_of("_-.@:")));
    return found == std::end(kLanguageCodes) ? DeviceLanguage::Unknown
                                             : DeviceLanguage(found - kLanguageCodes);
}

bool IsMobile() {
    return Facts().platform == Platform::Android || Facts().platform == Platform::iOS;
}

bool IsOnline() {
    return Facts().reachability != Reachability::Offline;
}

bool IsLandscape() {
    return Facts().orientation == Orientation::LandscapeLeft ||
           Facts().orientation == Orientation::LandscapeRight;
}

fs::path CacheFolder() {
    // Without a set folder, all callers share one temporary folder. With one, it is created on
    // demand, and its path is returned even if that fails, so writing there can still fail.
    if (Facts().cache_folder.empty()) {
        static const TemporaryFolder temporary;
        return temporary.path;
    }
    std::error_code ignored;
    fs::create_directories(Facts().cache_folder, ignored);
    return Facts().cache_folder;
}

int SleepTimeout() {
    return sleep_timeout;
}

void SetSleepTimeout(int seconds) {
    sleep_timeout = seconds;
}

const std::vector<std::string>& QualityNames() {
    static const std::vector<std::string> names{"Low", "Medium", "High"};
    return names;
}

int QualityLevel() {
    return BestQuality() - levels_below_best;
}

void SetQualityLevel(int level) {
    // Stored as the distance from the top, so the initial 0 means the best level. Of three levels,
    // 0 is stored as 2, and a request for 9 is clamped to 2 and stored as 0.
    levels_below_best = BestQuality() - std::clamp(level, 0, BestQuality());
}

}  // namespace engine::Device
