#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A scoped enumeration whose values have names at run time, for scene files, logs and preferences:
//     NAMED_ENUM(Fuel, red, blue, green = 7);
// Explicit values must be decimal numbers. Inside a class use NESTED_ENUM.
#define NAMED_ENUM(Type, ...) DECLARE_NAMED_ENUM(inline, Type, __VA_ARGS__)
#define NESTED_ENUM(Type, ...) DECLARE_NAMED_ENUM(friend, Type, __VA_ARGS__)
#define DECLARE_NAMED_ENUM(linkage, Type, ...)                   \
    enum class Type : int { __VA_ARGS__ };                       \
    [[maybe_unused]] linkage const char* EnumDeclaration(Type) { \
        return #__VA_ARGS__;                                     \
    }                                                            \
    static_assert(true)

namespace engine {

template <class E>
concept NamedEnum = requires(E value) {
    EnumDeclaration(value);
};

class EnumTable {
public:
    struct Entry {
        std::string name;
        int value;
    };

    template <NamedEnum E>
    static const EnumTable& Of() {
        static const EnumTable table(EnumDeclaration(E{}));
        return table;
    }

    std::span<const Entry> Entries() const { return entries_; }
    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

private:
    explicit EnumTable(std::string_view declaration);

    std::vector<Entry> entries_;
};

// A value without a name gives its decimal text.
template <NamedEnum E>
std::string NameOf(E value) {
    return EnumTable::Of<E>().NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto value = EnumTable::Of<E>().ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

// In the order of declaration.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& entry : EnumTable::Of<E>().Entries()) values.push_back(static_cast<E>(entry.value));
    return values;
}

}  // namespace engine
