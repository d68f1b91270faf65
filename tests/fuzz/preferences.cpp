// The saved preferences file, read; then saved and read again, and values of every kind set, saved and
// read again. What comes back must be what went in: a lossy round trip would cost a child's progress.
#include <cmath>
#include <cstring>
#include <map>
#include <variant>

#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "tests/fuzz/support.h"

using namespace engine;

namespace {

using Stored = std::variant<std::monostate, int, float, std::string>;  // none: removed

const char* const kProbe = "\x01probe";

// Saves even what is unchanged, and returns the file.
std::string SaveAll(const std::filesystem::path& file) {
    Preferences::SetInt(kProbe, 0);
    Preferences::Remove(kProbe);
    Preferences::Save();
    return Files::Read(file);
}

template <class T>
T Number(std::string_view bytes) {
    T number{};
    std::memcpy(&number, bytes.data(), std::min(bytes.size(), sizeof number));
    return number;
}

// Each line of the input also sets a value: its first byte picks int, float, text or removal, and the
// rest is halved into the key and the value's bytes.
std::map<std::string, Stored> SetFromLines(std::string_view input) {
    std::map<std::string, Stored> set;
    for (std::size_t start = 0; start < input.size();) {
        const std::size_t end = std::min(input.find('\n', start), input.size());
        const std::string_view line = input.substr(start, end - start);
        start = end + 1;
        if (line.empty()) continue;
        const std::string key(line.substr(1, (line.size() - 1) / 2));
        const std::string_view bytes = line.substr(1 + key.size());
        if (key == kProbe) continue;
        switch (line[0] % 4) {
            case 0:
                Preferences::SetInt(key, Number<int>(bytes));
                set[key] = Number<int>(bytes);
                break;
            case 1:
                Preferences::SetFloat(key, Number<float>(bytes));
                set[key] = Number<float>(bytes);
                break;
            case 2:
                Preferences::SetString(key, std::string(bytes));
                set[key] = std::string(bytes);
                break;
            default: Preferences::Remove(key); set[key] = std::monostate();
        }
    }
    return set;
}

// A float that is not finite makes no sense as progress, and the reader drops it.
bool CameBack(const std::string& key, const Stored& value) {
    if (const auto* number = std::get_if<int>(&value))
        return Preferences::Has(key) && Preferences::GetInt(key, ~*number) == *number;
    if (const auto* number = std::get_if<float>(&value)) {
        if (!std::isfinite(*number)) return !Preferences::Has(key);
        const float read = Preferences::GetFloat(key, std::nanf(""));
        return Preferences::Has(key) && std::memcmp(&read, number, sizeof read) == 0;
    }
    if (const auto* text = std::get_if<std::string>(&value))
        return Preferences::Has(key) && Preferences::GetString(key, *text + "?") == *text;
    return !Preferences::Has(key);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Start();
    const std::string input = fuzz::Text(data, size);
    const auto folder = fuzz::Scratch() / "preferences";
    const auto file = folder / "preferences.txt";
    fuzz::WriteFile(file, input);
    Preferences::Open(folder);
    Preferences::GetInt("Money");
    Preferences::GetString("Money");

    const std::string first = SaveAll(file);
    Preferences::Open(folder);
    if (SaveAll(file) != first) __builtin_trap();

    const auto set = SetFromLines(input);
    Preferences::Save();
    Preferences::Open(folder);
    for (const auto& [key, value] : set) {
        if (!CameBack(key, value)) __builtin_trap();
    }
    return 0;
}
