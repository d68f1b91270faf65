/*
 * Walks UTF-8 text by character without ever failing on bad bytes. WellFormedSize judges the
 * character at the front, and the other functions treat each byte it rejects as one character of
 * its own. Length, Left and Letters therefore agree on the count for any input.
 */
#include "engine/core/utf8.h"

namespace engine::Utf8 {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// The bytes of the first character, or 0 if it is cut off, overlong, a surrogate or out of range.
std::size_t WellFormedSize(std::string_view text) {
    const auto byte = [text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // Reads a byte unconditionally, so the text must not be empty; the loops below check that
    // first.
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    const std::size_t size = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (lead < 0xC2 || lead > 0xF4 || text.size() < size) return 0;

    // The second byte has narrower limits after four leads: E0 and F0 would otherwise allow
    // overlong forms, ED surrogates, and F4 values above U+10FFFF.
    const unsigned char lowest = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    const unsigned char highest = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    if (byte(1) < lowest || byte(1) > highest) return 0;
    for (std::size_t i = 2; i < size; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
    }
    return size;
}

void SkipCharacter(std::string_view& text) {
    const std::size_t size = WellFormedSize(text);
    text.remove_prefix(size ? size : 1);
}

}  // namespace

std::size_t Length(std::string_view text) {
    std::size_t length = 0;
    for (; !text.empty(); ++length) SkipCharacter(text);
    return length;
}

std::string_view Left(std::string_view text, std::size_t characters) {
    std::string_view rest = text;
    for (; characters > 0 && !rest.empty(); --characters) SkipCharacter(rest);
    return text.substr(0, text.size() - rest.size());
}

std::u32string Letters(std::string_view text) {
    std::u32string letters;
    for (; !text.empty(); SkipCharacter(text)) {
        const std::size_t size = WellFormedSize(text);
        // The shift leaves the lead's payload bits. E2 82 AC has size 3, so the mask is 0F and the
        // letter grows from 2 to 82 to 20AC.
        char32_t letter = text[0] & (size == 1 ? 0x7F : 0x7F >> size);
        for (std::size_t i = 1; i < size; ++i) letter = letter << 6 | (text[i] & 0x3F);
        letters += size ? letter : U'\uFFFD';
    }
    return letters;
}

std::string Repaired(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    std::size_t copied = 0;
    for (std::size_t at = 0; at < bytes.size();) {
        if (const std::size_t size = WellFormedSize(bytes.substr(at))) {
            at += size;
        } else {
            // Copies the good bytes pending since `copied`, then puts the replacement for the one
            // bad byte.
            text.append(bytes, copied, at - copied).append(kReplacement);
            copied = ++at;
        }
    }
    text.append(bytes, copied);
    return text;
}

}  // namespace engine::Utf8
