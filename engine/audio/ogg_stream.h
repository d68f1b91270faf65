#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// Decodes an Ogg Vorbis file a little at a time. A sample is a pair: left and right.
class OggStream {
public:
    explicit OggStream(const std::filesystem::path& file);
    ~OggStream();

    // One that did not open, or that claims no length, an absurd one or an absurd rate, is 0 long. Only
    // the headers are read here: one that cannot be decoded is found by reading, and reads as ended
    // from then on.
    bool IsOpen() const { return rate_ > 0; }
    int Rate() const { return rate_; }
    // False once reading found that the file cannot be decoded.
    bool Decodes() const { return decodes_; }
    // True once reading skipped a hole, such as a page whose checksum failed; what follows it plays.
    bool SkippedAHole() const { return skipped_a_hole_; }
    // True when the file does not end with a whole page that ends its stream: the rest of it was lost,
    // and what it holds plays. Known once it is open.
    bool CutShort() const { return cut_short_; }
    double Length() const;

    void Seek(double seconds);
    // False at the end, leaving `sample` as it is.
    bool Read(Vec2& sample);

private:
    struct Decoder;

    bool DecodeBlock();
    void Check(long result);

    std::unique_ptr<Decoder> decoder_;
    int rate_ = 0;
    bool decodes_ = true;
    bool skipped_a_hole_ = false;
    bool cut_short_ = false;
    std::vector<Vec2> block_;
    std::size_t next_ = 0;
};

}  // namespace engine
