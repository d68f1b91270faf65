/*
 * Loads typefaces and answers what text needs of them: advances, kerning, capital height and
 * letter bitmaps. FreeType reads the outlines and HarfBuzz the metrics from the same file, and a
 * Face owns the handles of both. Find keeps fonts by name and builds new ones through Read, which
 * throws on a bad file. A Font without a Face is valid and answers zero or an empty bitmap.
 * Kerning and Rasterize are const, yet change the Face: its cache and its pixel size.
 */
#include "engine/render/font.h"

#include <freetype/freetype.h>
#include <freetype/ftstroke.h>
#include <hb-ot.h>

#include <fstream>

#include "engine/core/errors.h"
#include "engine/scene/assets.h"
#include "engine/scene/value.h"

namespace engine {
namespace {

constexpr const char* kDefaultFont = "Comfortaa-Bold";
constexpr int kSubpixels = 64;
constexpr std::size_t kDirectoryStart = 12, kDirectoryEntry = 16;

// FreeType keeps its words for its errors out of the library; its header lists them.
std::string FreeTypeReason(FT_Error error) {
    // The list is included again with FT_ERRORDEF redefined, so that each of its entries becomes a
    // case returning its text.
    switch (error) {
#undef FTERRORS_H_
#define FT_ERRORDEF(name, value, reason) \
    case value:                          \
        return reason;
#define FT_ERROR_START_LIST
#define FT_ERROR_END_LIST
#include <freetype/fterrors.h>
    }
    return fmt::format("FreeType error {}", error);
}

// The first byte weighs most: bytes 01 02 give 258. The cast keeps a byte of 128 or more from
// being sign-extended over the higher bits.
std::uint64_t BigEndian(std::string_view bytes) {
    std::uint64_t number = 0;
    for (const char byte : bytes) number = number << 8 | static_cast<unsigned char>(byte);
    return number;
}

// The size that the table directory of a font claims, or 0 where it has none that holds together: its
// tables lie one after the other, so they end where their lengths add up to, and no font is that large.
std::uint64_t ClaimedSize(std::ifstream& file, std::uint64_t size) {
    std::string header(kDirectoryStart, '\0');
    if (size < kDirectoryStart || !file.read(header.data(), header.size())) return 0;
    const std::uint64_t version = BigEndian(std::string_view(header).substr(0, 4));
    if (version != 0x00010000 && version != BigEndian("true") && version != BigEndian("OTTO")) return 0;
    const std::uint64_t tables = BigEndian(std::string_view(header).substr(4, 2));
    std::uint64_t end = kDirectoryStart + tables * kDirectoryEntry, total = end;
    std::string entry(kDirectoryEntry, '\0');
    for (std::uint64_t table = 0; table < tables && file.read(entry.data(), entry.size()); ++table) {
        const std::string_view fields(entry);
        const std::uint64_t length = BigEndian(fields.substr(12, 4));
        // An entry holds the table's offset at byte 8 and its length at byte 12. The total counts
        // lengths rounded up to four, so 5 counts as 8.
        end = std::max(end, BigEndian(fields.substr(8, 4)) + length);
        total += (length + 3) / 4 * 4;
    }
    // An end beyond the total means a gap that padding cannot explain, so the directory is not
    // believed.
    return end <= total && end <= Assets::kLargestRead ? end : 0;
}

// What is wrong with a file that FreeType refused, in words for whoever must mend it.
std::string Fault(const std::string& path, FT_Error error) {
    std::error_code unknown;
    const std::uint64_t size = std::filesystem::file_size(path, unknown);
    if (unknown) return fmt::format("{}: not a font: {}", path, unknown.message());
    if (size == 0) return path + ": not a font: the file is empty";
    std::ifstream file(path, std::ios::binary);
    if (const std::uint64_t claimed = ClaimedSize(file, size); claimed > size)
        return fmt::format("{}: not a font: cut short, {} of its {} bytes", path, size, claimed);
    return fmt::format("{}: not a font: {}", path, FreeTypeReason(error));
}

}  // namespace

// The shaper gives the metrics, because kerning lives in tables that the rasteriser does not read.
struct Font::Face {
    explicit Face(const std::string& file) {
        if (const FT_Error error = FT_Init_FreeType(&library)) throw ContentError(FreeTypeReason(error));
        // The destructor does not run when a constructor throws, so the library is released by
        // hand.
        if (const FT_Error error = FT_New_Face(library, file.c_str(), 0, &outlines)) {
            FT_Done_FreeType(library);
            throw ContentError(Fault(file, error));
        }
        hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
        hb_face_t* face = hb_face_create(blob, 0);
        // The font holds a reference to its face and the face one to its blob, so the local
        // references can be dropped below.
        shaper = hb_font_create(face);
        // No scale is set on the shaper, so it reports positions in font units, and dividing by
        // this gives ems.
        em = float(hb_face_get_upem(face));
        hb_face_destroy(face);
        hb_blob_destroy(blob);
    }
    Face(const Face&) = delete;
    ~Face() {
        hb_font_destroy(shaper);
        // This also frees the faces opened from the library, outlines among them.
        FT_Done_FreeType(library);
    }

    // The width of both letters side by side, kerning included. Ligatures are off, since a joined
    // glyph has a width of its own that says nothing about the gap.
    float ShapedWidth(char32_t left, char32_t right) const {
        static constexpr hb_feature_t kNoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, 0, HB_FEATURE_GLOBAL_END};
        const hb_codepoint_t pair[] = {left, right};
        hb_buffer_t* buffer = hb_buffer_create();
        hb_buffer_add_codepoints(buffer, pair, 2, 0, 2);
        hb_buffer_guess_segment_properties(buffer);
        hb_shape(shaper, buffer, &kNoLigatures, 1);
        unsigned count = 0;
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
        int width = 0;
        for (const auto& position : std::span(positions, count)) width += position.x_advance;
        hb_buffer_destroy(buffer);
        return width / em;
    }

    FT_Library library = nullptr;
    FT_Face outlines = nullptr;
    hb_font_t* shaper = nullptr;
    float em = 1;
    std::map<std::pair<char32_t, char32_t>, float> kerning;
};

Font::Font(std::unique_ptr<Face> face) : face_(std::move(face)) {}

Font::~Font() = default;

const Font* Font::Find(const std::string& name) {
    // A damaged file is reported at its first use and then reads as none.
    static std::map<std::string, std::unique_ptr<Font>> fonts;
    // The empty entry is made before the file is looked for, so a name without a usable font is
    // remembered too and not read again.
    const auto found = fonts.try_emplace(name);
    std::unique_ptr<Font>& font = found.first->second;
    if (!found.second) return font.get();
    if (const auto file = Assets::Find("fonts/" + name + ".ttf"))
        ReportFaults([&] { font = Read(file->string()); });
    return font.get();
}

std::unique_ptr<Font> Font::Read(const std::string& file) {
    return std::unique_ptr<Font>(new Font(std::make_unique<Face>(file)));
}

const Font& Font::Default() {
    // Once missing or damaged, it was reported; another typeface stands in, or else one without letters.
    static const Font* const font = [] {
        if (const Font* found = Find(kDefaultFont)) return found;
        const std::string file = fmt::format("fonts/{}.ttf", kDefaultFont);
        if (!Assets::Find(file)) Log::Error(file + ": no such file");
        for (const std::string& name : Assets::List("fonts", ".ttf")) {
            if (const Font* other = Find(name)) return other;
        }
        static const Font blank(nullptr);
        return &blank;
    }();
    return *font;
}

float Font::Advance(char32_t letter) const {
    if (!face_) return 0;
    hb_codepoint_t glyph = 0;
    hb_font_get_nominal_glyph(face_->shaper, letter, &glyph);
    return hb_font_get_glyph_h_advance(face_->shaper, glyph) / face_->em;
}

float Font::Kerning(char32_t left, char32_t right) const {
    if (!face_) return 0;
    const auto [entry, is_new] = face_->kerning.try_emplace({left, right});
    // What shaping adds to the separate advances: in an em of 1000, a pair 1150 wide of letters
    // 600 each gives 1.15 - 0.6 - 0.6 = -0.05.
    if (is_new) entry->second = face_->ShapedWidth(left, right) - Advance(left) - Advance(right);
    return entry->second;
}

float Font::CapitalHeight() const {
    if (!face_) return 0;
    hb_position_t height = 0;
    hb_ot_metrics_get_position_with_fallback(face_->shaper, HB_OT_METRICS_TAG_CAP_HEIGHT, &height);
    return height / face_->em;
}

Font::Bitmap Font::Rasterize(char32_t letter, int pixels, int outline_pixels) const {
    if (!face_) return {};
    FT_Face face = face_->outlines;
    FT_Glyph glyph = nullptr;
    // Each call returns nonzero on failure, which ends the chain. A width of 0 means the same as
    // the height. FT_Get_Glyph copies the letter out of the face's slot, so it can be stroked and
    // must be freed here.
    if (FT_Set_Pixel_Sizes(face, 0, pixels) ||
        FT_Load_Char(face, letter, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
        FT_Get_Glyph(face->glyph, &glyph)) {
        return {};
    }
    FT_Stroker stroker = nullptr;
    if (outline_pixels > 0 && !FT_Stroker_New(face_->library, &stroker)) {
        // An outline of 3 pixels is a radius of 192 units. The outer border is filled as a whole,
        // so the bitmap holds the letter grown on all sides, not a hollow ring.
        FT_Stroker_Set(stroker, outline_pixels * kSubpixels, FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
        FT_Stroker_Done(stroker);
    }

    Bitmap result;
    // On success glyph points to the bitmap, on failure still to the outline; FT_Done_Glyph below
    // frees whichever it is.
    if (!FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true)) {
        const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(glyph);
        result = {int(drawn.bitmap.width), int(drawn.bitmap.rows), drawn.left, drawn.top};
        for (int row = 0; row < result.height; ++row) {
            const unsigned char* line = drawn.bitmap.buffer + row * drawn.bitmap.pitch;
            result.coverage.insert(result.coverage.end(), line, line + result.width);
        }
    }
    FT_Done_Glyph(glyph);
    return result;
}

void Decode(const Value& value, const Font*& out) {
    out = Font::Find(value.Text());
    // A damaged one was reported by Find, and its text takes the default font.
    if (!out && !Assets::Find("fonts/" + value.Text() + ".ttf"))
        value.Fail("unknown font " + Log::Quoted(value.Text()));
}

}  // namespace engine
