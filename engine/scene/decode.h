#pragma once

#include <array>
#include <map>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/named_enum.h"
#include "engine/scene/value.h"

// How values of a file become C++ values. A new type gets a Decode beside its declaration.
// Every Decode throws ContentError, through Value::Fail, for what it cannot take.
namespace engine {

void Decode(const Value& value, bool& out);
void Decode(const Value& value, int& out);
void Decode(const Value& value, std::int64_t& out);
void Decode(const Value& value, float& out);
void Decode(const Value& value, double& out);
void Decode(const Value& value, std::string& out);
void Decode(const Value& value, Vec2& out);   // [x, y], or one number for both
void Decode(const Value& value, Vec3& out);   // [x, y] or [x, y, z]
void Decode(const Value& value, Color& out);  // "#RRGGBB", "#RRGGBBAA" or [r, g, b, a]
void Decode(const Value& value, Rect& out);   // [x, y, width, height]

// {on: PATH, call: OPERATION, with: ARGUMENT}; `on` is the object itself if left out.
void Decode(const Value& value, Action& out);

int DecodeEnum(const Value& value, const EnumTable& table);
[[noreturn]] void FailMissingComponent(const Value& path, const std::type_info& type);

template <NamedEnum E>
void Decode(const Value& value, E& out) {
    out = static_cast<E>(DecodeEnum(value, EnumTable::Of<E>()));
}

// A path to an object; for a component, to the object that carries it. `~` is none.
template <class T>
void Decode(const Value& value, Handle<T>& out) {
    if (value.IsNull()) {
        out = nullptr;
    } else if constexpr (std::is_same_v<T, Object>) {
        out = &value.ResolveObject();
    } else {
        out = value.ResolveObject().Get<T>();
        if (!out) FailMissingComponent(value, typeid(T));
    }
}

template <class T>
void Decode(const Value& value, std::vector<T>& out) {
    out.clear();
    for (const Value& item : value.Items()) out.push_back(item.As<T>());
}

template <class T, std::size_t N>
void Decode(const Value& value, std::array<T, N>& out) {
    if (value.Items().size() != N) value.Fail("expected a list of " + std::to_string(N));
    for (std::size_t i = 0; i < N; ++i) Decode(value.Items()[i], out[i]);
}

template <class K, class T>
void Decode(const Value& value, std::map<K, T>& out) {
    out.clear();
    for (const auto& member : value.Members()) Decode(member.value, out[member.key.As<K>()]);
}

template <class T>
void Decode(const Value& value, std::optional<T>& out) {
    out = value.IsNull() ? std::nullopt : std::optional(value.As<T>());
}

// One call or a list of calls, which join the event's listeners.
template <class... Args>
void Decode(const Value& value, Event<Args...>& out) {
    const auto calls = value.IsMap() ? std::vector{value.As<Action>()} : value.As<std::vector<Action>>();
    for (const Action& call : calls) out += {kNoOwner, [call] { call(); }};
}

}  // namespace engine
