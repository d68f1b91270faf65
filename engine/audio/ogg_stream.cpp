#include "engine/audio/ogg_stream.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace engine {
namespace {

constexpr int kBlockSamples = 1024;

}  // namespace

struct OggStream::Decoder : OggVorbis_File {};

OggStream::OggStream(const std::filesystem::path& file) : decoder_(std::make_unique<Decoder>()) {
    if (ov_fopen(file.c_str(), decoder_.get()) == 0)
        rate_ = static_cast<int>(ov_info(decoder_.get(), -1)->rate);
}

OggStream::~OggStream() {
    if (IsOpen()) ov_clear(decoder_.get());
}

double OggStream::Length() const {
    return IsOpen() ? ov_time_total(decoder_.get(), -1) : 0;
}

void OggStream::Seek(double seconds) {
    if (IsOpen()) ov_time_seek(decoder_.get(), seconds);
    next_ = block_.size();
}

bool OggStream::Read(Vec2& sample) {
    if (next_ == block_.size() && !DecodeBlock()) return false;
    sample = block_[next_++];
    return true;
}

bool OggStream::DecodeBlock() {
    float** channels = nullptr;
    const long count = IsOpen() ? ov_read_float(decoder_.get(), &channels, kBlockSamples, nullptr) : 0;
    if (count <= 0) return false;
    const int right = ov_info(decoder_.get(), -1)->channels > 1 ? 1 : 0;
    block_.resize(count);
    for (long i = 0; i < count; ++i) block_[i] = {channels[0][i], channels[right][i]};
    next_ = 0;
    return true;
}

}  // namespace engine
