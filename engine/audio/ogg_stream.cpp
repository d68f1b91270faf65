#include "engine/audio/ogg_stream.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <fstream>

namespace engine {
namespace {

constexpr int kBlockSamples = 1024;
// A file that claims more is damaged: clip lengths pace the game, so a false one would halt it.
constexpr long kLeastRate = 8000, kMostRate = 384000;
constexpr double kLongestSeconds = 3600;
// A page is at most 65307 bytes, so the file's last 64 KiB hold its last whole page.
constexpr std::streamoff kLastPageRoom = 64 * 1024;

// The last page of a whole file ends its stream, the last stream of a chained one too. libvorbisfile
// drops a torn page without a word and gives the length up to the last whole one, so only this tells a
// file cut within its audio from one that is whole. A page is found by its checksum, so a stray
// capture pattern within the audio is passed over.
bool IsCutShort(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    const std::streamoff size = in.tellg();
    if (size <= 0) return false;
    const std::streamoff tail = std::min(size, kLastPageRoom);
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    in.seekg(size - tail);
    in.read(ogg_sync_buffer(&sync, static_cast<long>(tail)), tail);
    const bool read = in.gcount() == tail;
    ogg_sync_wrote(&sync, static_cast<long>(tail));
    ogg_page page;
    std::streamoff passed = 0;
    bool ends = false;
    for (long step; (step = ogg_sync_pageseek(&sync, &page)) != 0;) {
        passed += std::abs(step);
        ends = step > 0 && ogg_page_eos(&page);  // bytes that are no page end nothing
    }
    ogg_sync_clear(&sync);
    return read && !(ends && passed == tail);  // a file that cannot be read is never blamed
}

}  // namespace

struct OggStream::Decoder : OggVorbis_File {};

OggStream::OggStream(const std::filesystem::path& file) : decoder_(std::make_unique<Decoder>()) {
    if (ov_fopen(file.c_str(), decoder_.get()) != 0) return;
    const long rate = ov_info(decoder_.get(), -1)->rate;
    const double length = ov_time_total(decoder_.get(), -1);
    // A file cut short after its headers holds no sound at all, and a clip of no length paces nothing.
    if (rate >= kLeastRate && rate <= kMostRate && length > 0 && length <= kLongestSeconds) {
        rate_ = static_cast<int>(rate);
        cut_short_ = IsCutShort(file);
    } else {
        ov_clear(decoder_.get());
    }
}

// libvorbisfile builds its decoder at the first read or seek, and at each new stream of the file. Where
// it cannot, as for a codebook whose lengths overfill its tree, it would try again at the next call and
// decode with books left empty, dividing by their size of zero; so such a file is heard no further.
void OggStream::Check(long result) {
    if (result == OV_EBADLINK || result == OV_EFAULT) decodes_ = false;
}

OggStream::~OggStream() {
    if (IsOpen()) ov_clear(decoder_.get());
}

double OggStream::Length() const {
    return IsOpen() ? ov_time_total(decoder_.get(), -1) : 0;
}

void OggStream::Seek(double seconds) {
    if (IsOpen() && decodes_) Check(ov_time_seek(decoder_.get(), seconds));
    next_ = block_.size();
}

bool OggStream::Read(Vec2& sample) {
    if (next_ == block_.size() && !DecodeBlock()) return false;
    sample = block_[next_++];
    return true;
}

bool OggStream::DecodeBlock() {
    float** channels = nullptr;
    long count = 0;
    while (IsOpen() && decodes_) {
        count = ov_read_float(decoder_.get(), &channels, kBlockSamples, nullptr);
        Check(count);
        // Each hole is told once and passed, so the sound after a damaged page still plays.
        if (count != OV_HOLE) break;
        skipped_a_hole_ = true;
    }
    if (count <= 0) return false;
    const int right = ov_info(decoder_.get(), -1)->channels > 1 ? 1 : 0;
    block_.resize(count);
    for (long i = 0; i < count; ++i) block_[i] = {channels[0][i], channels[right][i]};
    next_ = 0;
    return true;
}

}  // namespace engine
