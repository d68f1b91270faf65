/*
 * Decodes a QOI stream into an Image of a size the caller already knows. DecodeQoi checks the
 * signature, the least length and the size in the header, then has one ChunkReader fill row after
 * row. The reader carries its position, last texel, unfinished run and table of seen texels from
 * one row to the next, so rows must be read in file order.
 */
#include "engine/render/qoi.h"

namespace engine {
namespace {

constexpr std::size_t kHeaderSize = 14;
constexpr std::size_t kEndMarkSize = 8;  // longer than any chunk, so a chunk never leaves the file
constexpr int kRgb = 0xFE, kRgba = 0xFF;
// The values 0 to 3 are the top two bits of a tag, so the order of the names matters.
enum ShortChunk { kIndex, kDifference, kLuma, kRun };

std::uint32_t BigEndian(const std::uint8_t* bytes) {
    // The first byte is cast because, shifted by 24 as an int, it could reach the sign bit. Bytes
    // 0, 0, 1, 44 give 256 + 44 = 300.
    return std::uint32_t(bytes[0]) << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3];
}

class ChunkReader {
public:
    ChunkReader(const std::uint8_t* begin, const std::uint8_t* end) : next_(begin), end_(end) {}

    bool ReadRow(Texel* out, int count) {
        while (count > 0) {
            if (repeats_ == 0) {
                if (next_ >= end_) return false;
                ReadChunk();
            }
            // A run may cross rows: with 10 repeats and 4 texels left in the row, 4 are written
            // and 6 wait for the next call.
            const int taken = std::min(repeats_, count);
            out = std::fill_n(out, taken, texel_);
            repeats_ -= taken;
            count -= taken;
        }
        return true;
    }

private:
    void ReadChunk() {
        const int tag = *next_++;
        const int value = tag & 0x3F;
        repeats_ = 1;
        // These two must be tested first, since their top bits are also those of a run. An RGB
        // chunk keeps the previous alpha.
        if (tag == kRgb || tag == kRgba) {
            texel_ = {next_[0], next_[1], next_[2], tag == kRgba ? next_[3] : texel_.a};
            next_ += tag == kRgba ? 4 : 3;
        } else if (tag >> 6 == kIndex) {
            texel_ = seen_[value];
        } else if (tag >> 6 == kDifference) {
            // Two bits a channel, stored with 2 added: tag 0x6D changes red by 0, green by 1 and
            // blue by -1.
            Add((value >> 4) - 2, (value >> 2 & 3) - 2, (value & 3) - 2);
        } else if (tag >> 6 == kLuma) {
            const int green = value - 32;
            const int others = *next_++;
            // Red and blue are stored relative to green. Tag 0xA5 with second byte 0x6A gives
            // green 5, red 5 - 2 = 3 and blue 5 + 2 = 7.
            Add(green + (others >> 4) - 8, green, green + (others & 15) - 8);
        } else {
            // The texel stays as it was. Values 62 and 63 were taken above, so a run is 1 to 62
            // long.
            repeats_ = value + 1;
        }
        // Done after every kind of chunk, runs too: a file that opens with a run puts opaque black
        // in slot 2805 % 64 = 53.
        seen_[(texel_.r * 3 + texel_.g * 5 + texel_.b * 7 + texel_.a * 11) % 64] = texel_;
    }

    void Add(int red, int green, int blue) {
        texel_.r += red;
        texel_.g += green;
        texel_.b += blue;
    }

    const std::uint8_t* next_;
    const std::uint8_t* end_;
    Texel texel_{0, 0, 0, 255};
    int repeats_ = 0;
    Texel seen_[64];
};

}  // namespace

std::optional<Image> DecodeQoi(std::string_view file, int width, int height) {
    if (file.size() < kHeaderSize + kEndMarkSize || !file.starts_with("qoif")) return {};
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(file.data());
    // Matching sizes are required before the image is made, so the rows read below are as wide as
    // those in the file.
    if (int(BigEndian(bytes + 4)) != width || int(BigEndian(bytes + 8)) != height) return {};

    Image image(width, height);
    ChunkReader reader(bytes + kHeaderSize, bytes + file.size() - kEndMarkSize);
    // The file has its top row first and the image its bottom row, so counting down keeps the
    // reader in file order.
    for (int row = height - 1; row >= 0; --row) {
        if (!reader.ReadRow(&image.At(0, row), width)) return {};
    }
    return image;
}

}  // namespace engine
