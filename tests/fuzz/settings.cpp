// A settings file, read by each of the three schemas: the project's, the advertising's, the stores'.
#include "framework/core/settings.h"
#include "engine/sdk/advertising_stand_in.h"
#include "framework/store/store_addresses.h"
#include "tests/fuzz/support.h"

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Start();
    ReportFaults([&] {
        const Value file = Value::Parse(fuzz::Text(data, size), "settings/fuzz.yaml");
        Jov::JovSettingsData project;
        Schema::Read(file, project);
        project.global_assets_version_folder();
        Advertising::StandIn::Configuration advertising;
        Schema::Read(file, advertising);
        Jov::AppStore::StoreAddresses stores;
        Schema::Read(file, stores);
    });
    return 0;
}
