#pragma once

#include <chrono>
#include <set>

#include "engine/platform/device.h"
#include "framework/core/exceptions.h"

namespace Jov::Utils {

// One draw for each element, unless there is only one.
template <class List>
void ShuffleThis(List& list) {
    const int count = static_cast<int>(std::size(list));
    if (count <= 1) return;
    for (int k = count; k > 0; --k) std::swap(list[k - 1], list[Random::Range(0, k)]);
}

template <class Array>
Array CopyArray(const Array& array) {
    return array;
}

// With `create_copy` the array itself keeps its order.
template <class Array>
Array Shuffle(Array& array, bool create_copy) {
    Array shuffled = array;
    ShuffleThis(shuffled);
    if (!create_copy) array = shuffled;
    return shuffled;
}

template <class T>
std::vector<T> CopyAndAddToEnd(std::vector<T> array, std::type_identity_t<T> element) {
    array.push_back(std::move(element));
    return array;
}

template <class List>
std::string ConvertToString(const List& list) {
    std::string text = fmt::format("Length = {}\n", std::size(list));
    for (int index = 0; const auto& element : list) text += fmt::format("{}:\t{}\n", index++, element);
    return text;
}

template <NamedEnum T>
T GetRandomEnum() {
    const auto values = EnumValues<T>();
    return Random::Pick(values);
}

// A name in any letter case, several names with commas (their bits together), or a decimal number.
std::optional<int> ParseEnumLoosely(const EnumTable& table, std::string_view text);

template <NamedEnum T>
T ToEnum(std::string_view value, T defaultValue = T{}) {
    const auto parsed = ParseEnumLoosely(EnumTable::Of<T>(), value);
    return parsed ? static_cast<T>(*parsed) : defaultValue;
}

template <NamedEnum T>
void Add(std::set<std::string>& list, T value) {
    list.insert(NameOf(value));
}

bool isEditor();
Platform GetTargetPlatform();

void SetCurrentTimeToPref(const std::string& prefKey);
// `defVal` when the key holds no time stamp.
bool HasTimePassed(const std::string& prefKey, std::chrono::duration<double> delay, bool defVal);
bool HasTimePassed(const std::string& prefKey, int days, bool defVal);

// The speed that covers the distance in `duration`; 0 for a duration of 0.
float CalcMultiplier(float current, float target, float duration);
float CalcMultiplier(Vec3 current, Vec3 target, float duration);

// Removes numeric character references; one that is never closed stays.
std::string UnencodeHtml(std::string str);

// Both touch ASCII letters only.
std::string ToLower(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// The arguments are for an editor, which would save the new asset.
template <class T>
T CreateSettingsAsset(std::string_view /*path*/ = {}, bool /*askCreateAsset*/ = false) {
    return T{};
}

}  // namespace Jov::Utils
