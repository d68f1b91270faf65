#pragma once

#include <fmt/format.h>

#include <exception>
#include <string>
#include <string_view>

#include "engine/core/event.h"

// The application's log. Main thread only. Any error fails a test or playtest that did not expect it.
namespace engine::Log {

enum class Level { Info, Warning, Error, Exception };

struct Entry {
    Level level;
    std::string text;
    std::string stack_trace;

    bool IsError() const { return level >= Level::Error; }
};

void Write(const Entry& entry);
Event<const Entry&>& Stream();

inline void Info(std::string text) {
    Write({Level::Info, std::move(text)});
}
inline void Warning(std::string text) {
    Write({Level::Warning, std::move(text)});
}
inline void Error(std::string text) {
    Write({Level::Error, std::move(text)});
}

// The name of a type as written in the code; the short one has no namespaces.
std::string TypeName(const std::type_info& type);
std::string ShortTypeName(const std::type_info& type);

// A value from a file or a save as a message shows it: whole up to 80 characters, else its first
// 80 and its length, so that a damaged value of megabytes gives a line, not megabytes.
std::string Shortened(std::string_view value);
std::string Quoted(std::string_view value);  // the same in single quotes

}  // namespace engine::Log
