/*
 * Checks that UTF-8 text is counted and cut by characters, not bytes, and that broken bytes become
 * replacement characters.
 */
#include "engine/core/utf8.h"

#include "tests/support/support.h"

namespace test {
namespace {

TEST(Utf8, CountsCharactersAndReplacesEachMalformedByte) {
    EXPECT_EQ(Utf8::Length("aя€🚗"), 4u);
    EXPECT_EQ(Utf8::Left("aя€🚗", 3), "aя€");
    // 0xD1 opens a two-byte character, but z cannot continue it; only the opening byte is replaced
    // and z is kept.
    EXPECT_EQ(Utf8::Letters("aя€🚗\xD1z"), U"aя€🚗\uFFFDz");
    const std::pair<const char*, const char*> cases[] = {
        {"aя€🚗", "aя€🚗"},
        {"\x8Fя\xD1", "\uFFFDя\uFFFD"},                    // cut at both ends
        {"\xC0\x80", "\uFFFD\uFFFD"},                      // overlong
        {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},            // a surrogate
        {"\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond the last character
    };
    for (const auto& [bytes, text] : cases) EXPECT_EQ(Utf8::Repaired(bytes), text);
}

}  // namespace
}  // namespace test
