#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/core/event.h"

// What the game does to the outside world (scenes, sounds, preferences, service calls), for
// playtest to print and tests to read. The game itself never listens.
namespace engine::Trace {

struct Field {
    std::string key;
    std::variant<std::string, double, bool, std::vector<std::string>> value;
};

struct Record {
    std::string kind;
    std::vector<Field> fields;

    // The text field of that key, or "".
    std::string Text(std::string_view key) const;
};

void Write(std::string kind, std::vector<Field> fields);
// A call that would leave the game: "ads", "analytics", "plugin", "url" or "web".
void Call(std::string service, std::string name, std::vector<std::string> args = {});
Event<const Record&>& Stream();

}  // namespace engine::Trace
