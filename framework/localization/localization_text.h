#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/core/language.h"
#include "framework/core/text_format.h"

namespace Jov::Localization {

struct LocalTextData {
    std::string key;
    std::string text;

    bool operator==(const LocalTextData&) const = default;
};

// The texts of one language.
class LocalizationText {
public:
    static constexpr const char* empty = "####";

    // `lang_key` names the column of a CSV table. None for a text that is not a table in that format,
    // and then `fault`, if given, says what is wrong with it.
    static std::optional<LocalizationText> TryParse(const std::string& content, TextFormat format,
                                                    const std::string& lang_key,
                                                    std::string* fault = nullptr);

    // The first text of exactly that key. Without one, the default; if that is empty too, an error.
    std::string Get(const std::string& key, const std::string& defVal) const;

    std::vector<LocalTextData> data;
    Languages::Language loaded_lang = Languages::Language::None;
};

}  // namespace Jov::Localization
