#pragma once

#include <string>
#include <string_view>

// Texts are UTF-8. These count characters; a malformed byte is one character.
namespace engine::Utf8 {

std::size_t Length(std::string_view text);
std::string_view Left(std::string_view text, std::size_t characters);
// A malformed byte becomes U+FFFD.
std::u32string Letters(std::string_view text);
// For bytes from outside: each malformed one becomes U+FFFD.
std::string Repaired(std::string_view bytes);

}  // namespace engine::Utf8
