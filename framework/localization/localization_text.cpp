/*
 * Turns the content of a text table, in JSON, XML or CSV, into pairs of key and text and looks
 * texts up in them. TryParse passes the content through Parse to the reader for its format; a
 * reader answers with a table or a Refusal, and TryParse turns the latter into none plus the
 * fault. Entries keep the order of the source, which decides between equal keys in Get.
 */
#include "framework/localization/localization_text.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "framework/core/text.h"
#include "framework/localization/csv_reader.h"
#include "framework/localization/localization_manager.h"

namespace Jov::Localization {
namespace {

using Table = std::optional<LocalizationText>;

// What a reader answers for a text that is no table: none, and the fault.
struct Refusal {
    std::string fault;
};
using Parsed = std::variant<LocalizationText, Refusal>;

// The reader's message quotes the token where it stopped, which a damaged string makes megabytes long.
std::string FaultOf(const nlohmann::json::exception& error) {
    // What follows this marker is the token; a message without the marker is passed on whole. The
    // last quote belongs to the message and is cut off before Quoted gets the token.
    constexpr std::string_view kRead = "; last read: '";
    const std::string_view text = error.what();
    const auto at = text.find(kRead);
    if (at == std::string_view::npos) return std::string(text);
    std::string_view token = text.substr(at + kRead.size());
    if (token.ends_with('\'')) token.remove_suffix(1);
    return fmt::format("{}; last read: {}", text.substr(0, at), Log::Quoted(token));
}

// {"data": [{"key": "play_btn", "text": "Play"}]}
Parsed ParseJson(const std::string& content) try {
    const auto root = nlohmann::json::parse(content);
    // at throws if "data" is missing, and value throws below if a text is, say, a number; the
    // handler then refuses the whole table. An entry without "key" or "text" gets an empty string
    // for it.
    const auto& entries = root.at("data");
    // Without this check the loop would also walk the values of an object.
    if (!entries.is_array()) return Refusal{"\"data\" is not a list"};
    LocalizationText table;
    for (const auto& entry : entries) table.data.push_back({entry.value("key", ""), entry.value("text", "")});
    return table;
} catch (const nlohmann::json::exception& error) {
    return Refusal{FaultOf(error)};
}

// <LocalizationText><data><String key="play_btn" text="Play"/></data></LocalizationText>
Parsed ParseXml(const std::string& content) {
    pugi::xml_document document;
    if (const auto read = document.load_buffer(content.data(), content.size()); !read) {
        return Refusal{fmt::format("{} at byte {}", read.description(), read.offset)};
    }
    const auto entries = document.child("LocalizationText").child("data");
    // A missing child gives an empty node, whose children are empty too, so one test covers both
    // levels.
    if (!entries) return Refusal{"no element LocalizationText/data"};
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

Parsed ParseCsv(const std::string& content, const std::string& lang_key) {
    LocalizationText table;
    for (const CSVReader::Row& row : CSVReader::Read(content)) {
        // One such line refuses the whole table, and the check keeps at from throwing below.
        if (!row.contains("Keys") || !row.contains(lang_key)) {
            return Refusal{fmt::format("a line without the column Keys or {}", Log::Shortened(lang_key))};
        }
        table.data.push_back({TextOf(row.at("Keys")), TextOf(row.at(lang_key))});
    }
    if (table.data.empty()) return Refusal{"no line of texts"};
    return table;
}

Parsed Parse(const std::string& content, TextFormat format, const std::string& lang_key) {
    if (content.empty()) return Refusal{"empty"};
    switch (format) {
        case TextFormat::JsonSingleRoot:
        case TextFormat::JsonSeveralRoot: return ParseJson(content);
        case TextFormat::XmlSingleRoot:
        case TextFormat::XmlSeveralRoot: return ParseXml(content);
        case TextFormat::Obsolete: return ParseCsv(content, lang_key);
        default: return Refusal{"no text format is set"};
    }
}

}  // namespace

Table LocalizationText::TryParse(const std::string& content, TextFormat format, const std::string& lang_key,
                                 std::string* fault) {
    // The table's loaded_lang is left at None, and fault is written only on a refusal.
    Parsed parsed = Parse(content, format, lang_key);
    if (auto* table = std::get_if<LocalizationText>(&parsed)) return std::move(*table);
    if (fault) *fault = std::get<Refusal>(parsed).fault;
    return std::nullopt;
}

std::string LocalizationText::Get(const std::string& key, const std::string& defVal) const {
    // An entry whose text is empty counts as found, so the default is not used for it.
    const auto entry = std::ranges::find(data, key, &LocalTextData::key);
    if (entry != data.end()) return entry->text;
    if (!defVal.empty()) return defVal;
    Log::Error(fmt::format("{}Text with key '{}'  does not exist .", LocalizationManager::log_prefix, key));
    return empty;
}

}  // namespace Jov::Localization
