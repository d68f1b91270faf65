// An atlas index, each of its sprites made and its picture decoded from the shipped pictures.
#include "engine/render/sprite.h"
#include "engine/scene/assets.h"
#include "tests/fuzz/support.h"

using namespace engine;

namespace {

// The smallest sheet that the game ships; the index addresses its pictures.
constexpr const char* kSheet = "fx/brushes";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Start();
    static const bool copied = [] {
        const std::string atlas = std::string("atlases/") + kSheet + ".atlas";
        fuzz::WriteFile(fuzz::Scratch() / "atlases/fuzz.atlas", Assets::Read(atlas).value());
        return true;
    }();
    (void)copied;
    ReportFaults([&] {
        const Value index = Value::Parse(fuzz::Text(data, size), "atlases/fuzz.yaml");
        for (const SpriteRef& sprite : Sprite::ReadSheet("fuzz", index)) sprite->CopyTexels();
    });
    return 0;
}
