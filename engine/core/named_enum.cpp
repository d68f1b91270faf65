/*
 * Parses the text of an enumerator list into name and value entries, then answers lookups both
 * ways by linear search, where the first match wins.
 */
#include "engine/core/named_enum.h"

#include <sstream>

namespace engine {

EnumTable::EnumTable(std::string_view declaration) {
    std::string text(declaration);
    std::erase(text, ' ');
    std::istringstream items(text);
    int value = 0;
    for (std::string item; std::getline(items, item, ','); ++value) {
        const auto equals = item.find('=');
        // An explicit value restarts the count: "red,blue,green=7" gives 0, 1 and 7, and a
        // following item would get 8.
        if (equals != std::string::npos) value = std::stoi(item.substr(equals + 1));
        entries_.push_back({item.substr(0, equals), value});
    }
}

std::string EnumTable::NameOf(int value) const {
    for (const Entry& entry : entries_) {
        if (entry.value == value) return entry.name;
    }
    return std::to_string(value);
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
    for (const Entry& entry : entries_) {
        if (entry.name == name) return entry.value;
    }
    return std::nullopt;
}

}  // namespace engine
