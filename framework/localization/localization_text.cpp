#include "framework/localization/localization_text.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "framework/core/text.h"
#include "framework/localization/csv_reader.h"
#include "framework/localization/localization_manager.h"

namespace Jov::Localization {
namespace {

using Table = std::optional<LocalizationText>;

// {"data": [{"key": "play_btn", "text": "Play"}]}
Table ParseJson(const std::string& content) try {
    const auto root = nlohmann::json::parse(content);
    const auto& entries = root.at("data");
    if (!entries.is_array()) return std::nullopt;
    LocalizationText table;
    for (const auto& entry : entries) table.data.push_back({entry.value("key", ""), entry.value("text", "")});
    return table;
} catch (const nlohmann::json::exception&) {
    return std::nullopt;
}

// <LocalizationText><data><String key="play_btn" text="Play"/></data></LocalizationText>
Table ParseXml(const std::string& content) {
    pugi::xml_document document;
    if (!document.load_buffer(content.data(), content.size())) return std::nullopt;
    const auto entries = document.child("LocalizationText").child("data");
    if (!entries) return std::nullopt;
    LocalizationText table;
    for (const auto& entry : entries.children("String")) {
        table.data.push_back({entry.attribute("key").value(), entry.attribute("text").value()});
    }
    return table;
}

std::string TextOf(const CSVReader::Cell& cell) {
    const std::string text = std::visit([](const auto& value) { return fmt::format("{}", value); }, cell);
    return std::string(Utils::Trimmed(text));
}

Table ParseCsv(const std::string& content, const std::string& lang_key) {
    LocalizationText table;
    for (const CSVReader::Row& row : CSVReader::Read(content)) {
        if (!row.contains("Keys") || !row.contains(lang_key)) return std::nullopt;
        table.data.push_back({TextOf(row.at("Keys")), TextOf(row.at(lang_key))});
    }
    return table.data.empty() ? Table() : table;
}

}  // namespace

Table LocalizationText::TryParse(const std::string& content, TextFormat format, const std::string& lang_key) {
    switch (format) {
        case TextFormat::JsonSingleRoot:
        case TextFormat::JsonSeveralRoot: return ParseJson(content);
        case TextFormat::XmlSingleRoot:
        case TextFormat::XmlSeveralRoot: return ParseXml(content);
        case TextFormat::Obsolete: return ParseCsv(content, lang_key);
        default: return std::nullopt;
    }
}

std::string LocalizationText::Get(const std::string& key, const std::string& defVal) const {
    const auto entry = std::ranges::find(data, key, &LocalTextData::key);
    if (entry != data.end()) return entry->text;
    if (!defVal.empty()) return defVal;
    Log::Error(fmt::format("{}Text with key '{}'  does not exist .", LocalizationManager::log_prefix, key));
    return empty;
}

}  // namespace Jov::Localization
