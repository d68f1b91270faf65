// A font file: metrics, kerning and letters drawn with and without an outline.
#include "engine/render/font.h"
#include "tests/fuzz/support.h"

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Start();
    const auto file = fuzz::Scratch() / "font.ttf";
    fuzz::WriteFile(file, fuzz::Text(data, size));
    ReportFaults([&] {
        const auto font = Font::Read(file.string());
        font->CapitalHeight();
        for (const char32_t letter : U"AVЖ?") {
            font->Advance(letter);
            font->Kerning(letter, U'V');
            font->Rasterize(letter, 40, 0);
            font->Rasterize(letter, 40, 3);
        }
    });
    return 0;
}
