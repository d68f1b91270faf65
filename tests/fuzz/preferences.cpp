// The saved preferences file.
#include "engine/platform/preferences.h"
#include "tests/fuzz/support.h"

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Start();
    const auto folder = fuzz::Scratch() / "preferences";
    fuzz::WriteFile(folder / "preferences.txt", fuzz::Text(data, size));
    Preferences::Open(folder);
    Preferences::GetInt("Money");
    Preferences::GetString("Money");
    return 0;
}
