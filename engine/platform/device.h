#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/named_enum.h"

namespace engine {

NAMED_ENUM(Platform, Linux, Windows, MacOS, Android, iOS);
NAMED_ENUM(Reachability, Offline = 0, CarrierData = 1, LocalNetwork = 2);
NAMED_ENUM(Orientation, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight);
NAMED_ENUM(DeviceLanguage, Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish,
           Dutch, English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic,
           Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese,
           Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian,
           Vietnamese, ChineseSimplified, ChineseTraditional, Unknown);

// The machine and the build as the game sees them. The defaults are the same everywhere, so that
// tests and replays are; a program or a test changes them through Device::Facts().
struct DeviceFacts {
    Platform platform = Platform::Linux;
    bool is_editor = false;
    bool is_development_build = false;
    DeviceLanguage language = DeviceLanguage::English;
    Reachability reachability = Reachability::Offline;

    Rect safe_area{{0, 0}, {1, 1}};  // in fractions of the screen, from its bottom left
    Orientation orientation = Orientation::LandscapeLeft;
    bool may_turn_to_landscape = true;
    bool may_turn_to_portrait = false;

    // Who the game is, as the program says: its name, its identifier in the stores, and its folder
    // among the user's data and cache folders. Without the folder it keeps nothing of the user's.
    std::string product_name;
    std::string identifier;
    std::string folder_name;
    std::string version;  // the project's, as "1.0.0"
    std::string engine_name = "Garage Engine";
    std::string engine_version;

    std::string operating_system = "Linux";
    int processor_count = 1;
    int processor_mhz = 0;
    int memory_mb = 0;
    int graphics_memory_mb = 0;

    // Empty: a temporary folder that lasts for this run. Read it through Device::CacheFolder().
    std::filesystem::path cache_folder;
};

namespace Device {

DeviceFacts& Facts();
// For the real game: takes the user's language, cache folder and hardware from the system.
void ReadFromSystem();
DeviceLanguage LanguageOfLocale(std::string_view locale);  // "ru_RU.UTF-8"

bool IsMobile();
bool IsOnline();
bool IsLandscape();
// For files that may be lost at any time. It exists, unless it cannot be made.
std::filesystem::path CacheFolder();

// Seconds without a touch before the screen may sleep.
inline constexpr int kNeverSleep = -1;
inline constexpr int kSystemSleepTimeout = -2;
int SleepTimeout();
void SetSleepTimeout(int seconds);

// Lowest first; the game starts on the highest.
const std::vector<std::string>& QualityNames();
int QualityLevel();
void SetQualityLevel(int level);  // clamped

}  // namespace Device
}  // namespace engine
