// A template file, built into a dormant tree as Template::Instantiate builds it.
#include "engine/scene/object_builder.h"
#include "tests/fuzz/support.h"

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Start();
    ReportFaults([&] {
        const Value file = Value::Parse(fuzz::Text(data, size), "templates/fuzz.yaml");
        fuzz::InScratchScene(
            [&](Scene& scene) { ObjectBuilder::BuildTemplate(file, "fuzz", nullptr, scene); });
    });
    return 0;
}
