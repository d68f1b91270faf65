// Any YAML file of the game: scenes, templates, skeletons, clips, settings and atlas indexes.
#include "tests/fuzz/support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Start();
    try {
        engine::Value::Parse(fuzz::Text(data, size), "fuzz.yaml");
    } catch (const engine::ContentError&) {
    }
    return 0;
}
