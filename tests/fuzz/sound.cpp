// A sound file: its length, every sample, and a seek.
#include <array>

#include "engine/audio/ogg_stream.h"
#include "tests/fuzz/support.h"

using namespace engine;

namespace {

constexpr std::size_t kPageHeader = 27, kChecksumAt = 22;

// The CRC of Ogg pages: highest bit first, starting from 0 and with no final inversion, so the
// common reflected CRC-32 gives other results.
std::uint32_t Checksum(std::string_view page) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> table{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t value = i << 24;
            for (int bit = 0; bit < 8; ++bit) value = value << 1 ^ (value & 0x80000000 ? 0x04C11DB7 : 0);
            table[i] = value;
        }
        return table;
    }();
    std::uint32_t sum = 0;
    // The cast keeps bytes from 128 up from becoming negative, which would index outside the
    // table.
    for (const char byte : page) sum = sum << 8 ^ table[(sum >> 24) ^ std::uint8_t(byte)];
    return sum;
}

// Mends the checksum of every whole page, so that changed bytes reach the decoder instead of being
// dropped as a damaged page.
void MendChecksums(std::string& bytes) {
    for (std::size_t page = bytes.find("OggS"); page != std::string::npos;
         page = bytes.find("OggS", page + 1)) {
        // A page cut off by the end of the input is left as it is, and the search ends there.
        if (bytes.size() < page + kPageHeader) return;
        const std::size_t segments = std::uint8_t(bytes[page + kPageHeader - 1]);
        if (bytes.size() < page + kPageHeader + segments) return;
        std::size_t size = kPageHeader + segments;
        // The page is its header, the table of segment lengths and the segments: lengths 255 and
        // 10 give 27 + 2 + 265 = 294.
        for (std::size_t i = 0; i < segments; ++i) size += std::uint8_t(bytes[page + kPageHeader + i]);
        if (bytes.size() < page + size) return;
        // The checksum is defined over the page with its own field set to zero.
        for (std::size_t i = 0; i < 4; ++i) bytes[page + kChecksumAt + i] = 0;
        const std::uint32_t sum = Checksum(std::string_view(bytes).substr(page, size));
        // Stored lowest byte first.
        for (std::size_t i = 0; i < 4; ++i) bytes[page + kChecksumAt + i] = char(sum >> 8 * i);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Start();
    std::string bytes = fuzz::Text(data, size);
    MendChecksums(bytes);
    const auto file = fuzz::Scratch() / "sound.ogg";
    fuzz::WriteFile(file, bytes);
    OggStream stream(file);
    stream.Length();
    Vec2 sample;
    while (stream.Read(sample)) {
    }
    // The stream has been read to its end, so this also tries going back from there.
    stream.Seek(0.1);
    stream.Read(sample);
    return 0;
}
