#pragma once

#include <any>
#include <typeindex>

#include "framework/framework.h"

// Values that one scene hands to the next; they last for the run and are never saved.
namespace Jov::BufferManager {

// A text, a whole number or an enumeration value. Keys of different types never match.
struct Key {
    Key(std::string text) : type(typeid(std::string)), value(std::move(text)) {}
    Key(const char* text) : Key(std::string(text)) {}
    template <class T>
    requires std::is_enum_v<T> || std::is_integral_v<T> Key(T number)
        : type(typeid(T)), value(std::to_string(static_cast<long long>(number))) {}

    auto operator<=>(const Key&) const = default;

    std::type_index type;
    std::string value;
};

void SetVar(const Key& key, std::any value);
void RemoveVar(const Key& key);
const std::any* FindVar(const Key& key);

// `defVar` unless the stored value is exactly a T.
template <class T>
T GetVar(const Key& key, T defVar = T{}) {
    const T* value = std::any_cast<T>(FindVar(key));
    return value ? *value : defVar;
}

}  // namespace Jov::BufferManager
