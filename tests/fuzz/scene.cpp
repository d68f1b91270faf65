// A scene file, built into dormant objects as the loader and `playtest check` build it.
#include "engine/scene/object_builder.h"
#include "tests/fuzz/support.h"

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Start();
    ReportFaults([&] {
        // The objects may refer into the file, so it outlives them.
        const Value file = Value::Parse(fuzz::Text(data, size), "scenes/Fuzz.yaml");
        fuzz::InScratchScene([&](Scene& scene) {
            file.AllowOnly({"objects"});
            ObjectBuilder::BuildScene(file.At("objects"), scene);
        });
    });
    return 0;
}
