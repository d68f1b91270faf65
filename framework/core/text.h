#pragma once

#include <optional>
#include <string_view>

#include "engine/core/numbers.h"

namespace Jov::Utils {

inline std::string_view Trimmed(std::string_view text, std::string_view unwanted = " \t\r\n\v\f") {
    const auto first = text.find_first_not_of(unwanted);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(unwanted) - first + 1);
}

// A finite decimal number with an optional sign and blanks around it; the same in every locale.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trimmed(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return engine::NumberFrom<Number>(text);
}

}  // namespace Jov::Utils
