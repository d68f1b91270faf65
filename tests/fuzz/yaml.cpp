// Any YAML file of the game, read into values: scenes, templates, skeletons, clips, settings, indexes.
#include "tests/fuzz/support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Start();
    engine::ReportFaults([&] { engine::Value::Parse(fuzz::Text(data, size), "fuzz.yaml"); });
    return 0;
}
