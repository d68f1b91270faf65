// The project settings file.
#include "framework/core/settings.h"
#include "tests/fuzz/support.h"

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Start();
    ReportFaults([&] {
        const Value file = Value::Parse(fuzz::Text(data, size), "settings/ProjectSettings.yaml");
        Jov::JovSettingsData settings;
        Schema::Read(file, settings);
        settings.global_assets_version_folder();
    });
    return 0;
}
