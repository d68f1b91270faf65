// A picture of an atlas, decoded through an index entry that declares the size in its header.
#include "engine/render/sprite.h"
#include "tests/fuzz/support.h"

using namespace engine;

namespace {

// Reads up to four bytes, highest first: 0, 0, 1, 2 give 258. Bytes past the end are left out, so
// a short input gives a smaller number, or 0 if nothing is there.
std::uint32_t SizeAt(const std::string& bytes, std::size_t at) {
    std::uint32_t size = 0;
    for (std::size_t i = at; i < std::min(at + 4, bytes.size()); ++i)
        size = size << 8 | std::uint8_t(bytes[i]);
    return size;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Start();
    const std::string bytes = fuzz::Text(data, size);
    // The name must match the sheet read below, and the file must exist before its sprites are
    // decoded.
    fuzz::WriteFile(fuzz::Scratch() / "atlases/picture.atlas", bytes);
    const std::string index = fmt::format("p: {{bytes: [0, {}], size: [{}, {}], pivot: [0, 0]}}", size,
                                          SizeAt(bytes, 4), SizeAt(bytes, 8));
    ReportFaults([&] {
        const Value entries = Value::Parse(index, "atlases/picture.yaml");
        for (const SpriteRef& sprite : Sprite::ReadSheet("picture", entries)) sprite->CopyTexels();
    });
    return 0;
}
