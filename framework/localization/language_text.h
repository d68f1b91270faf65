#pragma once

#include "engine/ui/graphic.h"
#include "framework/framework.h"

namespace Jov::Localization {

// Marks a text that is a key of the text tables.
using LocalizedTextKeyAttribute = std::string;

// Fills the UiText of its object when it is enabled and whenever a language is loaded.
class TranslatedText : public Component {
private:
    void OnEnable() override;
    void Refresh();

    virtual std::string Translate(const std::string& shown) = 0;
};

class LanguageTextKey : public TranslatedText {
public:
    void Describe(Schema& schema) override;

    LocalizedTextKeyAttribute text_key;
    std::string defaultValue;  // if empty, the text as it was authored

private:
    std::string Translate(const std::string& shown) override;
};

class LanguageText final : public TranslatedText {
public:
    NESTED_ENUM(AliasNames, play_btn = 0);

    void Describe(Schema& schema) override;

    AliasNames alias = AliasNames::play_btn;  // its name is the key

private:
    std::string Translate(const std::string& shown) override;
};

}  // namespace Jov::Localization
