// A sound file: its length, every sample, and a seek.
#include "engine/audio/ogg_stream.h"
#include "tests/fuzz/support.h"

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Start();
    const auto file = fuzz::Scratch() / "sound.ogg";
    fuzz::WriteFile(file, fuzz::Text(data, size));
    OggStream stream(file);
    stream.Length();
    Vec2 sample;
    while (stream.Read(sample)) {
    }
    stream.Seek(0.1);
    stream.Read(sample);
    return 0;
}
