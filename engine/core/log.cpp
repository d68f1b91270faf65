#include "engine/core/log.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/utf8.h"

namespace engine::Log {

void Write(const Entry& entry) {
    // A listener that throws is logged in its turn; that must not go on for ever.
    static int depth = 0;
    if (depth > 1) return;
    ++depth;
    Stream()(entry);
    --depth;
}

Event<const Entry&>& Stream() {
    static Event<const Entry&> stream;
    return stream;
}

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return name ? name.get() : type.name();
}

namespace {

// The first characters of a long value, and what is said of the rest.
std::pair<std::string_view, std::string> Cut(std::string_view value) {
    constexpr std::size_t kShown = 80;
    const std::size_t length = Utf8::Length(value);
    if (length <= kShown) return {value, ""};
    return {Utf8::Left(value, kShown), fmt::format("... ({} characters)", length)};
}

}  // namespace

std::string Shortened(std::string_view value) {
    const auto [shown, rest] = Cut(value);
    return std::string(shown) + rest;
}

std::string Quoted(std::string_view value) {
    const auto [shown, rest] = Cut(value);
    return fmt::format("'{}'{}", shown, rest);
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string name = TypeName(type);
    const auto last_scope = name.rfind("::", name.find('<'));
    return last_scope == std::string::npos ? name : name.substr(last_scope + 2);
}

}  // namespace engine::Log
